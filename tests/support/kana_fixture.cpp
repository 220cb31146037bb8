/*
 * Builds test data on disk. TempFolder gives each test a fresh working folder. generatePersons
 * draws repeatable fake persons from a seeded generator. recordBytes turns each person into a
 * stored line through makeline, which writePersons joins and writeBytes saves. writeKanaFolder
 * repeats this for every entry of kKanaFiles, so it is meant to be called once a TempFolder is the
 * working directory.
 */
#include "kana_fixture.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <variant>

#include <unistd.h>

#include "store/format/cp932_codec.h"
#include "store/format/era_names.h"
#include "store/format/makeline.h"
#include "store/format/utf8.h"

namespace sumetora::fixture {

// previous_ is taken before the working directory changes, so the destructor can go back to it.
TempFolder::TempFolder() : previous_(std::filesystem::current_path())
{
    std::string pattern = (std::filesystem::temp_directory_path() / "sumetora-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern has to be a writable string,
    // and path_ is read from it only afterwards.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
    std::filesystem::current_path(path_);
}

TempFolder::~TempFolder()
{
    // The error_code overloads keep the destructor from throwing; a failure to go back or to
    // remove is ignored.
    std::error_code ignored;
    // Leave the folder before removing it, so the process is not left in a deleted directory.
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

FieldTexts texts(std::vector<std::u16string> values)
{
    FieldTexts result;
    // Values beyond the number of fields are dropped, and fields with no value stay empty.
    for (std::size_t i = 0; i < values.size() && i < result.size(); ++i)
        result[i] = std::move(values[i]);
    return result;
}

std::string recordBytes(const FieldTexts& person)
{
    auto line = makeline(person);
    // A fixture person that makeline refuses is a mistake in the test data, so it throws and names
    // the refused field's number.
    if (const auto* refusal = std::get_if<Refusal>(&line))
        throw std::invalid_argument("fixture person does not fit: field " +
                                    std::to_string(static_cast<int>(refusal->field)));
    return std::get<std::string>(line) + "\r\n";
}

std::optional<std::string> encodeRecord(const PersonRecord& person)
{
    std::string record;
    record.reserve(kRecordSize);
    for (const auto& fieldRow : kFields) {
        auto bytes = Cp932Codec::instance().encode(person[fieldRow.id]);
        // A field that CP932 cannot encode, or whose encoding is wider than the field, gives no
        // record. Otherwise the field is padded with spaces to exactly its width.
        if (!bytes || bytes->size() > recordWidth(fieldRow))
            return std::nullopt;
        record += *bytes;
        record.append(recordWidth(fieldRow) - bytes->size(), ' ');
    }
    return record;
}

void writeBytes(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write fixture file " + path.string());
}

std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writePersons(const std::filesystem::path& path, const std::vector<FieldTexts>& persons)
{
    std::string bytes;
    // The reserve assumes each record takes about kRecordSize bytes.
    bytes.reserve(persons.size() * kRecordSize);
    for (const auto& person : persons)
        bytes += recordBytes(person);
    writeBytes(path, bytes);
}

namespace {

constexpr std::u16string_view kFamilyKanji = u"織田豊臣徳川武田上杉北条今川毛利島津伊達源平藤原足利楠木新田真田細川";
constexpr std::u16string_view kGivenKanji = u"信長秀吉家康玄謙氏元就義政宗頼朝清盛道長尊正成幸村忠興";
constexpr std::u16string_view kKana =
    u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわ";
constexpr std::u16string_view kPlaces[] = {u"尾張", u"三河", u"甲斐", u"越後", u"相模", u"京都", u"薩摩", u"陸奥"};
constexpr std::u16string_view kOffices[] = {u"征夷大将軍", u"関白", u"太政大臣", u"守護", u"右大臣", u""};
constexpr std::u16string_view kEvents[] = {u"戦いに勝つ。", u"上洛する。",   u"寺を建てる。", u"和歌を詠む。",
                                           u"城を築く。",   u"幕府を開く。", u"検地を行う。", u"出家する。"};

template <typename Random>
std::u16string pick(std::u16string_view from, std::size_t count, Random& random)
{
    // from must not be empty, or the upper bound size() - 1 wraps around; every table in this file
    // has entries.
    std::uniform_int_distribution<std::size_t> index(0, from.size() - 1);
    std::u16string text;
    for (std::size_t i = 0; i < count; ++i)
        text += from[index(random)];
    return text;
}

template <typename Random, typename T, std::size_t N>
const T& pickOne(const T (&from)[N], Random& random)
{
    return from[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

}  // namespace

std::vector<FieldTexts> generatePersons(const KanaFile& file, std::size_t count, unsigned seed)
{
    // The same seed gives the same persons with the same standard library, which lets tests
    // rebuild the records they expect.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> year(500, 1860);
    std::uniform_int_distribution<int> life(20, 80);
    std::uniform_int_distribution<int> length(2, 6);
    // The first kana of each reading is drawn from the file's own range, so every generated person
    // belongs in that kana file.
    std::uniform_int_distribution<char16_t> first(file.firstKana, file.lastKana);
    std::vector<FieldTexts> persons;
    persons.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const int born = year(random);
        std::u16string notes;
        for (int e = length(random); e > 0; --e)
            notes += pickOne(kEvents, random);
        const std::u16string name = pick(kFamilyKanji, 2, random) + pick(kGivenKanji, 2, random);
        // The era cycles through kEraNames by index. Death is born plus 20 to 80 years, marked
        // uncertain with "?" for every seventh person. The optional fields depend on i modulo 3, 5
        // and 4, so person 0 has all of them and an uncertain death year.
        persons.push_back(texts({
            std::u16string(kEraNames[i % kEraNames.size()]),
            name,
            std::u16string(1, first(random)) + pick(kKana, length(random) + 2, random),
            fromUtf8(std::to_string(born)),
            fromUtf8(std::to_string(born + life(random))) + (i % 7 == 0 ? u"?" : u""),
            std::u16string(pickOne(kPlaces, random)),
            std::u16string(pickOne(kOffices, random)),
            notes,
            i % 3 == 0 ? u"『" + pick(kGivenKanji, 3, random) + u"記』" : u"",
            i % 5 == 0 ? pick(kGivenKanji, 4, random) : u"",
            i % 4 == 0 ? pick(kGivenKanji, 2, random) + u"丸" : u"",
        }));
    }
    return persons;
}

void writeKanaFolder(const std::filesystem::path& folder, std::size_t count, unsigned seed)
{
    // Each file gets its seed plus its place, so the files differ from each other yet can still be
    // rebuilt.
    for (const auto& file : kKanaFiles)
        writePersons(folder / kanaPath(file.fileName),
                     generatePersons(file, count, seed + static_cast<unsigned>(file.place)));
}

}  // namespace sumetora::fixture
