#include "xlsx_export.h"

#include <algorithm>
#include <array>
#include <string>

#include <xlsxwriter.h>

#include "csv_columns.h"
#include "folder_people.h"
#include "store/format/utf8.h"
#include "xlsx_escapes.h"

namespace sumetora::csv {

namespace {

constexpr std::size_t kColumns = kFieldCount + 1;  // the file column, then the fields
constexpr const char* kSheetName = "人物";
constexpr const char* kTextFormat = "@";
constexpr double kWidestColumn = 60;  // 事項 holds up to 100 characters: wrap the rest in the cell's own view
constexpr double kColumnMargin = 2;

using Row = std::array<std::string, kColumns>;

// How wide a text shows, in the widths of a Latin digit: a full-width
// character takes two.
double displayWidth(std::string_view utf8)
{
    double width = 0;
    for (const char16_t unit : fromUtf8(utf8)) {
        const bool narrow = unit < 0x2E80 || (unit >= 0xFF61 && unit <= 0xFF9F);
        width += narrow ? 1 : 2;
    }
    return width;
}

Row headerRow()
{
    Row row;
    row[0] = toUtf8(kFileColumn);
    for (std::size_t i = 0; i < kFieldCount; ++i)
        row[i + 1] = toUtf8(kFieldColumns[i]);
    return row;
}

Row personRow(const KanaFile& file, const ExportedFields& fields)
{
    Row row;
    row[0] = toUtf8(file.fileName);
    std::ranges::copy(fields, row.begin() + 1);
    return row;
}

class ColumnWidths {
public:
    void widen(const Row& row)
    {
        for (std::size_t i = 0; i < kColumns; ++i)
            widths_[i] = std::max(widths_[i], std::min(displayWidth(row[i]) + kColumnMargin, kWidestColumn));
    }
    double operator[](std::size_t column) const { return widths_[column]; }

private:
    std::array<double, kColumns> widths_{};
};

// One sheet written row by row (libxlsxwriter's constant memory mode, so
// that a large export does not hold every cell), every cell a string.
class SheetWriter {
public:
    explicit SheetWriter(const std::string& path)
    {
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        workbook_ = workbook_new_opt(path.c_str(), &options);
        if (!workbook_)
            return;
        sheet_ = workbook_add_worksheet(workbook_, kSheetName);
        text_ = workbook_add_format(workbook_);
        if (!sheet_ || !text_)
            return;
        format_set_num_format(text_, kTextFormat);
        worksheet_freeze_panes(sheet_, 1, 0);
        ok_ = true;
    }
    SheetWriter(const SheetWriter&) = delete;
    SheetWriter& operator=(const SheetWriter&) = delete;
    ~SheetWriter()
    {
        if (workbook_)
            workbook_close(workbook_);
    }

    // Before the first row: in constant memory mode the columns are written with it.
    void sizeColumns(const ColumnWidths& widths)
    {
        for (lxw_col_t column = 0; column < kColumns && ok_; ++column)
            ok_ = worksheet_set_column(sheet_, column, column, widths[column], text_) == LXW_NO_ERROR;
    }

    void write(const Row& row)
    {
        for (lxw_col_t column = 0; column < kColumns && ok_; ++column)
            ok_ = worksheet_write_string(sheet_, row_, column, protectEscapes(row[column]).c_str(), text_) ==
                  LXW_NO_ERROR;
        ++row_;
    }

    // Writes the workbook out; false when anything failed.
    bool close()
    {
        const lxw_error closed = workbook_close(workbook_);
        workbook_ = nullptr;
        return ok_ && closed == LXW_NO_ERROR;
    }

private:
    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format* text_ = nullptr;
    lxw_row_t row_ = 0;
    bool ok_ = false;
};

}  // namespace

ExportResult exportXlsx(const std::filesystem::path& folder, const std::filesystem::path& out)
{
    // The columns' widths come before the first row, so the people are read twice.
    ColumnWidths widths;
    widths.widen(headerRow());
    ExportResult result = readFolderPeople(
        folder, [&](const KanaFile& file, const ExportedFields& fields) { widths.widen(personRow(file, fields)); });
    if (result.status != ExportResult::Status::done)
        return result;
    return writeExport(folder, out, [&](int fd, ExportResult& written) {
        // The library writes to a file name: the temporary file by its descriptor.
        SheetWriter sheet("/proc/self/fd/" + std::to_string(fd));
        sheet.sizeColumns(widths);
        sheet.write(headerRow());
        written = readFolderPeople(
            folder, [&](const KanaFile& file, const ExportedFields& fields) { sheet.write(personRow(file, fields)); });
        return sheet.close();
    });
}

}  // namespace sumetora::csv
