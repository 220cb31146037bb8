/*
 * Reads the rows of a workbook's first sheet out of its zip archive, inflating parts with minizip
 * and parsing them with expat. readXlsx goes from the package relationships to the workbook part,
 * then from its first sheet element and its relationships to the sheet part. It loads the shared
 * strings whole when the workbook lists them, then streams the sheet through SheetReader, which
 * calls visit for each row holding a non-empty cell. A handler sets faulty to stop the parse, and
 * any failure makes readXlsx return false, possibly after rows were visited.
 */
#include "xlsx_reader.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <expat.h>
#include <unzip.h>

#include "xlsx_escapes.h"

namespace sumetora::csv {

namespace {

// A part inflated larger than this is refused: a small archive can unpack
// to any size, and the shared strings are held whole.
constexpr std::uint64_t kLargestPart = std::uint64_t{1} << 30;
constexpr std::size_t kChunk = std::size_t{64} * 1024;
// expat writes a namespaced name as its URI, this separator, then the local name; localName keeps
// what follows the last separator.
constexpr char kNamespaceSeparator = '|';

// The zip archive of the workbook; its parts are read by name.
class Archive {
public:
    explicit Archive(const std::filesystem::path& path) : zip_(unzOpen64(path.c_str())) {}
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    ~Archive()
    {
        if (zip_)
            unzClose(zip_);
    }

    bool isOpen() const { return zip_ != nullptr; }

    // Hands the part's bytes to consume, a chunk at a time, until consume
    // returns false; false when the part is missing, too large or damaged.
    template <typename Consume>
    bool readPart(const std::string& name, Consume consume)
    {
        unz_file_info64 info{};
        // The 1 asks minizip for a case-sensitive name match; the size limit is checked against
        // the uncompressed size the archive declares, before anything is inflated.
        if (unzLocateFile(zip_, name.c_str(), 1) != UNZ_OK ||
            unzGetCurrentFileInfo64(zip_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
            info.uncompressed_size > kLargestPart || unzOpenCurrentFile(zip_) != UNZ_OK)
            return false;
        std::array<char, kChunk> chunk{};
        int read = 0;
        bool consumed = true;
        // The loop ends when consume refuses, at the part's end (0) or on a read error (negative);
        // only reaching the end counts as success.
        while (consumed && (read = unzReadCurrentFile(zip_, chunk.data(), chunk.size())) > 0)
            consumed = consume(std::string_view(chunk.data(), static_cast<std::size_t>(read)));
        // Closing checks the checksum of a part read to its end.
        return unzCloseCurrentFile(zip_) == UNZ_OK && consumed && read == 0;
    }

private:
    unzFile zip_;
};

std::string_view localName(const XML_Char* name)
{
    const std::string_view full(name);
    const auto separator = full.rfind(kNamespaceSeparator);
    return separator == std::string_view::npos ? full : full.substr(separator + 1);
}

const XML_Char* attribute(const XML_Char** attributes, std::string_view name)
{
    // expat passes attributes as name and value pairs, ended by a null name.
    for (; *attributes; attributes += 2)
        if (localName(attributes[0]) == name)
            return attributes[1];
    return nullptr;
}

// What a part's parse does with its elements, by their names without namespace.
class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    virtual void start(std::string_view name, const XML_Char** attributes) = 0;
    virtual void end(std::string_view name) = 0;
    virtual void text(std::string_view text) = 0;
    // A fault found in the content, such as a shared string that is not there.
    bool faulty = false;
};

bool parsePart(Archive& archive, const std::string& part, XmlHandler& handler)
{
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
        XML_ParserCreateNS(nullptr, kNamespaceSeparator), &XML_ParserFree);
    if (!parser)
        return false;
    XML_SetUserData(parser.get(), &handler);
    // Capture-less lambdas become plain C callbacks; they reach the handler through the user data.
    XML_SetElementHandler(
        parser.get(),
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
            static_cast<XmlHandler*>(data)->start(localName(name), attributes);
        },
        [](void* data, const XML_Char* name) { static_cast<XmlHandler*>(data)->end(localName(name)); });
    // expat can split one run of text across several calls, so handlers append rather than assign.
    XML_SetCharacterDataHandler(parser.get(), [](void* data, const XML_Char* text, int length) {
        static_cast<XmlHandler*>(data)->text(std::string_view(text, static_cast<std::size_t>(length)));
    });
    // Stops feeding chunks once expat reports an error or the handler has turned faulty. A fault
    // is seen only after the chunk that caused it, so callbacks for the rest of that chunk still
    // run.
    const bool read = archive.readPart(part, [&](std::string_view chunk) {
        return XML_Parse(parser.get(), chunk.data(), static_cast<int>(chunk.size()), XML_FALSE) == XML_STATUS_OK &&
               !handler.faulty;
    });
    // The final call, with isFinal set, makes expat reject an unfinished document; it is skipped
    // when reading the part failed.
    return read && XML_Parse(parser.get(), nullptr, 0, XML_TRUE) == XML_STATUS_OK && !handler.faulty;
}

struct Relationship {
    std::string id;
    std::string type;
    std::string target;  // a part's name in the archive
};

// The relationships of a part, read from the _rels folder beside it.
class RelationshipsReader : public XmlHandler {
public:
    // folder_ must be declared before source_, whose initializer uses its size. Example:
    // xl/workbook.xml gives folder xl/ and source workbook.xml, so partName is
    // xl/_rels/workbook.xml.rels. The empty part gives _rels/.rels, the package's own
    // relationships.
    explicit RelationshipsReader(std::string_view part)
        : folder_(part.substr(0, part.rfind('/') + 1)), source_(part.substr(folder_.size()))
    {
    }

    std::string partName() const { return folder_ + "_rels/" + source_ + ".rels"; }

    void start(std::string_view name, const XML_Char** attributes) override
    {
        if (name != "Relationship")
            return;
        const XML_Char* id = attribute(attributes, "Id");
        const XML_Char* type = attribute(attributes, "Type");
        const XML_Char* target = attribute(attributes, "Target");
        // A Relationship element lacking any of the three attributes is left out.
        if (!id || !type || !target)
            return;
        const std::string_view to(target);
        // A target is relative to the source's folder, or absolute from the archive's root.
        relationships.push_back(
            {id, type, to.starts_with('/') ? std::string(to.substr(1)) : folder_ + std::string(to)});
    }
    void end(std::string_view) override {}
    void text(std::string_view) override {}

    // Returns the first relationship whose type ends with the given text, so callers pass the
    // type's last segment, such as /officeDocument.
    const Relationship* find(std::string_view type) const
    {
        for (const Relationship& relationship : relationships)
            if (relationship.type.ends_with(type))
                return &relationship;
        return nullptr;
    }
    const Relationship* withId(std::string_view id) const
    {
        for (const Relationship& relationship : relationships)
            if (relationship.id == id)
                return &relationship;
        return nullptr;
    }

    std::vector<Relationship> relationships;

private:
    std::string folder_;
    std::string source_;
};

std::optional<RelationshipsReader> relationshipsOf(Archive& archive, std::string_view part)
{
    RelationshipsReader reader(part);
    if (!parsePart(archive, reader.partName(), reader))
        return std::nullopt;
    return reader;
}

// The relationship id of the workbook's first sheet.
class FirstSheetReader : public XmlHandler {
public:
    // Attributes are matched by local name, so only a namespaced id such as r:id matches, not
    // sheetId; later sheet elements are ignored once an id is found.
    void start(std::string_view name, const XML_Char** attributes) override
    {
        if (name != "sheet" || sheetId)
            return;
        if (const XML_Char* id = attribute(attributes, "id"))
            sheetId = id;
    }
    void end(std::string_view) override {}
    void text(std::string_view) override {}

    std::optional<std::string> sheetId;
};

// Collects the text of the <t> elements of a string (<si> or a cell's
// <is>), leaving out the phonetic reading runs (<rPh>) a Japanese
// spreadsheet adds.
class StringText {
public:
    // A t opened inside rPh collects nothing, while the t runs of rich text are joined in order.
    void start(std::string_view name)
    {
        if (name == "rPh")
            inPhonetic_ = true;
        else if (name == "t")
            inText_ = !inPhonetic_;
    }
    void end(std::string_view name)
    {
        if (name == "rPh")
            inPhonetic_ = false;
        else if (name == "t")
            inText_ = false;
    }
    void text(std::string_view text)
    {
        if (inText_)
            value += text;
    }

    std::string value;

private:
    bool inPhonetic_ = false;
    bool inText_ = false;
};

class SharedStringsReader : public XmlHandler {
public:
    // Each si starts a new string, so a string's index in strings is its position among the si
    // elements, the number a shared cell holds.
    void start(std::string_view name, const XML_Char**) override
    {
        if (name == "si")
            string_.emplace();
        else if (string_)
            string_->start(name);
    }
    void end(std::string_view name) override
    {
        if (name == "si" && string_) {
            strings.push_back(std::move(string_->value));
            string_.reset();
        } else if (string_) {
            string_->end(name);
        }
    }
    void text(std::string_view text) override
    {
        if (string_)
            string_->text(text);
    }

    std::vector<std::string> strings;

private:
    std::optional<StringText> string_;
};

// The whole text must be digits: 12a, the empty text, a leading space or a leading + all give
// nullopt.
std::optional<std::size_t> number(std::string_view text)
{
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The column of a cell reference such as "AB12", from 0.
std::optional<std::size_t> columnOf(std::string_view reference)
{
    constexpr std::size_t kMostColumns = 16384;
    std::size_t column = 0;
    std::size_t letters = 0;
    // Only upper-case letters count. Example: AB12 gives A = 1, then 1 * 26 + 2 = 28, stops at the
    // digit and returns 27. XFD comes to 16384, the last column allowed, and the check on each
    // letter keeps long runs from overflowing.
    for (; letters < reference.size() && reference[letters] >= 'A' && reference[letters] <= 'Z'; ++letters) {
        column = column * 26 + static_cast<std::size_t>(reference[letters] - 'A' + 1);
        if (column > kMostColumns)
            return std::nullopt;
    }
    // A reference without letters, such as 12, gives nullopt, and startCell then marks the sheet
    // faulty.
    if (letters == 0)
        return std::nullopt;
    return column - 1;
}

class SheetReader : public XmlHandler {
public:
    SheetReader(const std::vector<std::string>& sharedStrings, const RowVisitor& visit)
        : sharedStrings_(sharedStrings), visit_(visit)
    {
    }

    // An element that is none of these matters only inside an inline string, as part of its text.
    void start(std::string_view name, const XML_Char** attributes) override
    {
        if (name == "row")
            startRow(attribute(attributes, "r"));
        else if (name == "c")
            startCell(attribute(attributes, "r"), attribute(attributes, "t"));
        else if (name == "v")
            inValue_ = true;
        else if (name == "is")
            inline_.emplace();
        else if (inline_)
            inline_->start(name);
    }

    void end(std::string_view name) override
    {
        if (name == "row")
            endRow();
        else if (name == "c")
            endCell();
        else if (name == "v")
            inValue_ = false;
        else if (name == "is" && inline_)
            endInlineString();
        else if (inline_)
            inline_->end(name);
    }

    // Only text inside v or an inline string is kept; the text of a formula, for one, is dropped.
    void text(std::string_view text) override
    {
        if (inValue_)
            value_ += text;
        else if (inline_)
            inline_->text(text);
    }

private:
    void startRow(const XML_Char* rowNumber)
    {
        // A given r that is not a number marks the sheet faulty. A row without r follows the
        // previous one, and the first such row is 1 because row_.line starts at 0.
        const auto given = rowNumber ? number(rowNumber) : std::nullopt;
        if (rowNumber && !given)
            faulty = true;
        row_.line = given ? static_cast<std::int64_t>(*given) : row_.line + 1;
        row_.cells.clear();
        column_ = 0;
    }

    void startCell(const XML_Char* reference, const XML_Char* type)
    {
        const auto given = reference ? columnOf(reference) : std::nullopt;
        if (reference && !given)
            faulty = true;
        // A cell without r goes to the column after the previous cell, since endCell advanced
        // column_. A t of s means v holds a shared string index; any other type keeps the v text
        // as it stands.
        column_ = given.value_or(column_);
        shared_ = type && std::string_view(type) == "s";
        value_.clear();
    }

    void endInlineString()
    {
        // The inline string's text becomes the cell's value, in place of any v text.
        value_ = std::move(inline_->value);
        inline_.reset();
    }

    void endCell()
    {
        if (shared_) {
            const auto index = number(value_);
            // An index that is not a number, or past the last shared string, marks the sheet
            // faulty and leaves the cell out.
            if (!index || *index >= sharedStrings_.size()) {
                faulty = true;
                return;
            }
            value_ = sharedStrings_[*index];
        }
        // Skipped columns stay as empty strings: cells at A and C give three cells, the middle one
        // empty.
        if (row_.cells.size() <= column_)
            row_.cells.resize(column_ + 1);
        // Escapes are decoded for every value, shared strings included, after the index lookup.
        row_.cells[column_] = decodeEscapes(value_);
        value_.clear();
        ++column_;
    }

    // A row without a value is an empty line, which a CSV reader skips too.
    void endRow()
    {
        // A row with cells that are all empty is not visited either.
        for (const std::string& cell : row_.cells)
            if (!cell.empty()) {
                visit_(row_);
                return;
            }
    }

    // Both references must outlive the reader; readXlsx keeps the shared strings and visit alive
    // for the whole parse.
    const std::vector<std::string>& sharedStrings_;
    const RowVisitor& visit_;
    CsvRow row_{0, {}};
    std::size_t column_ = 0;
    bool shared_ = false;
    bool inValue_ = false;
    std::string value_;
    std::optional<StringText> inline_;
};

}  // namespace

bool readXlsx(const std::filesystem::path& path, const RowVisitor& visit)
{
    Archive archive(path);
    if (!archive.isOpen())
        return false;
    const auto package = relationshipsOf(archive, "");
    const Relationship* workbook = package ? package->find("/officeDocument") : nullptr;
    if (!workbook)
        return false;
    FirstSheetReader firstSheet;
    const auto parts = relationshipsOf(archive, workbook->target);
    // The workbook's own relationships resolve the first sheet's id and locate the shared strings.
    if (!parts || !parsePart(archive, workbook->target, firstSheet) || !firstSheet.sheetId)
        return false;
    const Relationship* sheet = parts->withId(*firstSheet.sheetId);
    if (!sheet)
        return false;
    SharedStringsReader shared;
    // A workbook without shared strings is still read; any cell in it with a t of s then finds no
    // string and marks the sheet faulty.
    if (const Relationship* strings = parts->find("/sharedStrings"))
        if (!parsePart(archive, strings->target, shared))
            return false;
    SheetReader rows(shared.strings, visit);
    return parsePart(archive, sheet->target, rows);
}

}  // namespace sumetora::csv
