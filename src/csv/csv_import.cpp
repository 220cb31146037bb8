#include "csv_import.h"

#include <algorithm>
#include <array>
#include <future>

#include "csv_columns.h"
#include "csv_reader.h"
#include "search/routereading.h"
#include "store/format/utf8.h"
#include "store/reading/person_file.h"

namespace sumetora::csv {

namespace {

// Room made at once for a file's records, so that a large import is not
// copied again and again as it grows: the rows of the CSV, up to the most
// a kana file holds for the window's 16-bit record cursor.
constexpr std::size_t kMostRecordsReserved = 32767;

ImportProblemKind problemKind(CsvReadError::Kind kind)
{
    switch (kind) {
    case CsvReadError::Kind::notUtf8:
        return ImportProblemKind::notUtf8;
    case CsvReadError::Kind::misplacedQuote:
        return ImportProblemKind::misplacedQuote;
    case CsvReadError::Kind::unclosedQuote:
        return ImportProblemKind::unclosedQuote;
    }
    return ImportProblemKind::misplacedQuote;
}

// What each cell of a row means, from the header row.
struct Column {
    std::u16string name;
    std::optional<FieldId> field;  // none: the file column, or a column without a name
    bool isFile = false;
};

class Importer {
public:
    explicit Importer(std::size_t rowsAtMost)
        : recordsReserved_(std::min(rowsAtMost, kMostRecordsReserved) * kRecordSize)
    {
    }

    void readRow(const CsvRow& row)
    {
        if (!columns_)
            readHeader(row);
        else if (headerKnown_)
            readPerson(row);
    }

    bool headerKnown() const { return headerKnown_; }

    // An importer that has read the same header and nothing else, for the
    // rows read at the same time as this one's.
    Importer withSameHeader() const
    {
        Importer other(*this);
        other.plan_ = {};
        return other;
    }

    // Takes the rows that later read after this one's, counting their lines from
    // 1: they begin after line linesBefore.
    void join(Importer&& later, std::int64_t linesBefore)
    {
        for (std::size_t i = 0; i < perFile_.size(); ++i) {
            perFile_[i].records += later.perFile_[i].records;
            perFile_[i].people += later.perFile_[i].people;
        }
        for (ImportProblem& problem : later.plan_.problems) {
            problem.line += linesBefore;
            plan_.problems.push_back(std::move(problem));
        }
    }

    ImportPlan finish(std::optional<CsvReadError> error, bool sawRows) &&
    {
        if (error)
            plan_.problems.push_back({error->line, {}, problemKind(error->kind)});
        else if (!sawRows)
            plan_.problems.push_back({1, {}, ImportProblemKind::noHeader});
        for (std::size_t i = 0; i < kKanaFiles.size(); ++i)
            if (perFile_[i].people > 0)
                plan_.files.push_back(std::move(perFile_[i]));
        return std::move(plan_);
    }

private:
    void readHeader(const CsvRow& row)
    {
        columns_.emplace();
        for (const std::string& cell : row.cells) {
            Column column{fromUtf8(cell), std::nullopt};
            column.field = columnField(column.name);
            column.isFile = column.name == kFileColumn;
            columns_->push_back(std::move(column));
        }
        // A header with no column known is no header: the file is in another
        // encoding or lacks that row, and each of its rows would be refused
        // for the same reason.
        headerKnown_ =
            std::ranges::any_of(*columns_, [](const Column& column) { return column.field || column.isFile; });
        if (!headerKnown_) {
            problem(row.line, {}, ImportProblemKind::unknownHeader);
            return;
        }
        for (auto column = columns_->begin(); column != columns_->end(); ++column) {
            if (!column->name.empty() && !column->field && !column->isFile)
                problem(row.line, column->name, ImportProblemKind::unknownColumn, column->name);
            else if (!column->name.empty() && std::ranges::any_of(columns_->begin(), column, [&](const Column& before) {
                         return before.name == column->name;
                     }))
                problem(row.line, column->name, ImportProblemKind::repeatedColumn);
        }
    }

    void readPerson(const CsvRow& row)
    {
        if (std::ranges::all_of(row.cells, [](const std::string& cell) { return cell.empty(); }))
            return;
        // The texts of the row before are emptied, keeping their storage.
        for (std::u16string& text : texts_)
            text.clear();
        fileName_.clear();
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            if (row.cells[i].empty())
                continue;
            if (i >= columns_->size() || (*columns_)[i].name.empty()) {
                problem(row.line, {}, ImportProblemKind::valueWithoutColumn);
                return;
            }
            const Column& column = (*columns_)[i];
            if (column.isFile)
                fromUtf8(row.cells[i], fileName_);
            else if (column.field)
                fromUtf8(row.cells[i], texts_[static_cast<std::size_t>(*column.field)]);
        }
        // The file is found first so that the record is composed straight into
        // its records; a refused field is still reported before the file.
        const std::size_t problemsBefore = plan_.problems.size();
        const KanaFile* file = destination(row.line, fileName_, texts_[static_cast<std::size_t>(FieldId::yomi)]);
        ImportedFile* into = file ? &perFile_[static_cast<std::size_t>(file->place - 1)] : nullptr;
        if (into && into->records.empty())
            into->records.reserve(recordsReserved_);
        std::string& records = into ? into->records : unplacedRecord_;
        if (const auto refusal = appendRecordOf(records, texts_)) {
            plan_.problems.insert(
                plan_.problems.begin() + static_cast<std::ptrdiff_t>(problemsBefore),
                {row.line, std::u16string(fieldColumn(refusal->field)), ImportProblemKind::badField, *refusal});
            return;
        }
        if (into)
            ++into->people;
        else
            unplacedRecord_.clear();
    }

    const KanaFile* destination(std::int64_t line, const std::u16string& fileName, std::u16string_view reading)
    {
        const KanaFile* named = nullptr;
        if (!fileName.empty()) {
            const auto found = std::ranges::find(kKanaFiles, fileName, &KanaFile::fileName);
            if (found == kKanaFiles.end()) {
                problem(line, std::u16string(kFileColumn), ImportProblemKind::unknownFile, fileName);
                return nullptr;
            }
            named = &*found;
        }
        const PersonPlace place = placePerson(reading, named);
        if (place.otherGroup())
            problem(line, std::u16string(kFileColumn), ImportProblemKind::otherGroup, std::u16string(reading),
                    std::nullopt, place.routed);
        else if (!place.file)
            problem(line, std::u16string(fieldColumn(FieldId::yomi)), ImportProblemKind::unroutableReading);
        return place.file;
    }

    void problem(std::int64_t line, std::u16string column, ImportProblemKind kind, std::u16string value = {},
                 std::optional<Refusal> refusal = std::nullopt, const KanaFile* group = nullptr)
    {
        plan_.problems.push_back({line, std::move(column), kind, refusal, std::move(value), group});
    }

    std::size_t recordsReserved_;
    FieldTexts texts_;            // the row being read, kept for the storage of its texts
    std::u16string fileName_;     // the same for its file column
    std::string unplacedRecord_;  // the record of a row that goes to no file, composed only to check it
    std::optional<std::vector<Column>> columns_;
    bool headerKnown_ = false;
    std::array<ImportedFile, kKanaFiles.size()> perFile_ = [] {
        std::array<ImportedFile, kKanaFiles.size()> files{};
        for (std::size_t i = 0; i < files.size(); ++i)
            files[i].file = &kKanaFiles[i];
        return files;
    }();
    ImportPlan plan_;
};

// The rows after the header read on both cores: halves.first here, halves.second
// on a second thread, joined in their order. Should the first half fail to
// read, its error is the first of the file, and the second half is dropped.
ImportPlan planHalves(Importer importer, const CsvHalves& halves)
{
    const std::int64_t headLines = linesIn(halves.head);
    Importer later = importer.withSameHeader();
    auto laterRead = std::async(std::launch::async, [&] {
        return readCsvText(halves.second, 1, [&](const CsvRow& row) { later.readRow(row); });
    });
    const auto error = readCsvText(halves.first, headLines + 1, [&](const CsvRow& row) { importer.readRow(row); });
    const std::int64_t linesBefore = headLines + linesIn(halves.first);
    auto laterError = laterRead.get();
    if (error)
        return std::move(importer).finish(error, true);
    importer.join(std::move(later), linesBefore);
    if (laterError)
        laterError->line += linesBefore;
    return std::move(importer).finish(laterError, true);
}

}  // namespace

std::int64_t ImportPlan::people() const
{
    std::int64_t total = 0;
    for (const ImportedFile& file : files)
        total += file.people;
    return total;
}

ImportPlan planImport(std::string_view csvBytes)
{
    Importer importer(static_cast<std::size_t>(std::ranges::count(csvBytes, '\n')) + 1);
    const auto text = csvText(csvBytes);
    if (const auto* error = std::get_if<CsvReadError>(&text))
        return std::move(importer).finish(*error, false);
    const std::string_view rows = std::get<std::string_view>(text);
    bool sawRows = false;
    const auto readRow = [&](const CsvRow& row) {
        sawRows = true;
        importer.readRow(row);
    };
    const auto halves = splitCsvText(rows);
    if (!halves) {
        const auto error = readCsvText(rows, 1, readRow);
        return std::move(importer).finish(error, sawRows);
    }
    (void)readCsvText(halves->head, 1, readRow);  // blank lines and one plain row: nothing to refuse
    if (!importer.headerKnown()) {
        // No row after it is imported; only a fault in reading them is told.
        const auto error = readCsvText(rows.substr(halves->head.size()), linesIn(halves->head) + 1, readRow);
        return std::move(importer).finish(error, sawRows);
    }
    return planHalves(std::move(importer), *halves);
}

ImportPlan planImportRows(const std::function<void(const RowVisitor&)>& readRows)
{
    Importer importer(0);  // the rows are not known in advance: the records grow as they come
    bool sawRows = false;
    readRows([&](const CsvRow& row) {
        sawRows = true;
        importer.readRow(row);
    });
    return std::move(importer).finish(std::nullopt, sawRows);
}

EditResult applyImport(const std::filesystem::path& folder, const ImportPlan& plan)
{
    std::vector<FileAppend> appends;
    for (const ImportedFile& file : plan.files)
        appends.push_back({folder / kanaPath(file.file->fileName), file.records});
    EditResult result = appendRecords(appends);
    if (result.status == EditStatus::done)
        for (const KanaFile& file : kKanaFiles)
            PersonFile(folder / kanaPath(file.fileName)).close();
    return result;
}

}  // namespace sumetora::csv
