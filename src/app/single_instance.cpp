#include "single_instance.h"

#include <memory>

#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>

#include "store/posix/private_folder.h"

namespace sumetora::app {

namespace {

// A start that hangs or writes slowly gets this long to say its line.
constexpr int kReadLimitMs = 2000;
constexpr int kConnectLimitMs = 1000;
// Another start holds the lock only while it asks and listens. A lock left by
// a start that was killed is taken over at once (its process is gone).
constexpr int kTurnLimitMs = 5000;

// Without a runtime folder (a session started without one), a folder of the
// user's own in the temporary folder, checked alike.
QString socketFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime))
        return runtime + QStringLiteral("/sumetora");
    return QDir::tempPath() + QStringLiteral("/sumetora-") + QString::number(::getuid());
}

struct Reading {
    QByteArray bytes;
    bool done = false;
};

}  // namespace

std::optional<QString> SingleInstance::socketPath(const QString& canonicalDataFolder)
{
    const QString folder = socketFolder();
    if (!makePrivateFolder(QFile::encodeName(folder).toStdString()))
        return std::nullopt;
    const QByteArray hash = QCryptographicHash::hash(canonicalDataFolder.toUtf8(), QCryptographicHash::Sha256);
    return folder + u'/' + QString::fromLatin1(hash.toHex().left(32)) + QStringLiteral(".socket");
}

bool SingleInstance::handToRunningWindow(const QString& socket, const std::optional<ui::HandedSearch>& search)
{
    QLocalSocket running;
    running.connectToServer(socket);
    if (!running.waitForConnected(kConnectLimitMs))
        return false;
    const std::string line = ui::handedLine(search.value_or(ui::HandedSearch{SearchMode::reading, {}}));
    running.write(line.data(), static_cast<qint64>(line.size()));
    const bool written = running.waitForBytesWritten(kConnectLimitMs);
    running.disconnectFromServer();
    return written;
}

std::unique_ptr<SingleInstance> SingleInstance::handOverOrListen(const QString& socket,
                                                                 const std::optional<ui::HandedSearch>& search)
{
    // Held until this start listens, when the function returns. Not had in
    // time (a start that hangs), this start goes on as if alone rather than
    // never opening.
    QLockFile turn(socket + QStringLiteral(".lock"));
    turn.tryLock(kTurnLimitMs);
    if (handToRunningWindow(socket, search))
        return nullptr;
    return std::make_unique<SingleInstance>(socket);
}

SingleInstance::SingleInstance(const QString& socket)
{
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(socket)) {
        // A window that answers keeps its socket; one that nobody answers
        // on was left by a window that was killed.
        QLocalSocket other;
        other.connectToServer(socket);
        if (other.waitForConnected(kConnectLimitMs))
            return;
        QLocalServer::removeServer(socket);
        if (!server_.listen(socket))
            return;
    }
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] { accept(); });
}

void SingleInstance::setOnSearch(std::function<void(const ui::HandedSearch&)> onSearch)
{
    onSearch_ = std::move(onSearch);
}

// Reads one line, bounded in size and time, without holding up the window.
void SingleInstance::accept()
{
    while (QLocalSocket* peer = server_.nextPendingConnection()) {
        auto reading = std::make_shared<Reading>();
        auto finish = [peer, reading] {
            reading->done = true;
            peer->abort();
            peer->deleteLater();
        };
        QTimer::singleShot(kReadLimitMs, peer, [reading, finish] {
            if (!reading->done)
                finish();
        });
        QObject::connect(peer, &QLocalSocket::readyRead, peer, [this, peer, reading, finish] {
            if (reading->done)
                return;
            QByteArray& bytes = reading->bytes;
            bytes.append(peer->read(static_cast<qint64>(ui::kMaxHandedLine) + 1 - bytes.size()));
            const bool tooLong = bytes.size() > static_cast<qsizetype>(ui::kMaxHandedLine);
            if (!tooLong && !bytes.endsWith('\n'))
                return;
            const auto search = tooLong
                                    ? std::nullopt
                                    : ui::readHandedLine({bytes.constData(), static_cast<std::size_t>(bytes.size())});
            finish();
            if (search && onSearch_)
                onSearch_(*search);
        });
    }
}

}  // namespace sumetora::app
