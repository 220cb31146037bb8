/*
 * Gives the settings store under a fixed organisation and application name, and checks the file it
 * would read before it is read.
 */
#include "user_settings.h"

#include <filesystem>
#include <system_error>

#include <QStandardPaths>

namespace sumetora::app {

QSettings userSettings() { return QSettings(QStringLiteral("sumetora"), QStringLiteral("sumetora")); }

bool settingsFileUsable()
{
    const std::filesystem::path file =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() +
        "/sumetora/sumetora.conf";
    std::error_code error;
    // Errors other than a missing file give a type that is neither regular nor not_found, so the
    // file counts as unusable.
    const auto type = std::filesystem::status(file, error).type();
    return type == std::filesystem::file_type::regular || type == std::filesystem::file_type::not_found;
}

}  // namespace sumetora::app
