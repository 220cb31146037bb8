#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "search/found_record.h"
#include "search/record_field.h"
#include "store/format/utf8.h"
#include "support/kana_fixture.h"

namespace sumetora::fixture {

inline FieldTexts person(std::u16string kubun, std::u16string namae, std::u16string yomi, std::u16string bikou,
                         std::u16string cho, std::u16string betu)
{
    return texts({kubun, namae, yomi, u"1534", u"1582", u"", u"", bikou, cho, u"", betu});
}

// Result entries as "[name][name]", so that a failure reads as the list would.
// A result entry of the name alone.
inline void nameEntry(const KanaFile&, std::string_view record, std::u16string& entry) { entry = trimmedName(record); }

inline std::string shown(const std::vector<std::u16string>& names)
{
    std::string text;
    for (const auto& name : names)
        text += "[" + toUtf8(name) + "]";
    return text;
}

// The entries of a search made with trimmedName, after checking that there is
// one for each record.
inline std::string shown(const FoundRecords& found)
{
    EXPECT_EQ(found.entries.size(), found.records.size());
    return shown(found.entries.toStrings());
}

// Three of the nine kana files; the six others are missing until a scan
// creates them. 織田信長 is stored in two files, 山内一豊 twice in one file,
// and the kubun fields hold the padded, exact and near-miss forms of eras.
inline void writeSearchFiles()
{
    // clang-format off
    writePersons("あい.txt", {
        person(u"戦国", u"織田信長", u"おだのぶなが", u"桶狭間の戦いに勝つ。", u"", u"三郎"),
        person(u"  平安", u"安倍晴明", u"あべのせいめい", u"", u"『占事略决』", u""),
        person(u"安土桃山", u"豊臣秀吉", u"とよとみひでよし", u"太閤検地を行う。", u"", u"藤吉郎"),
    });
    writePersons("うお.txt", {
        person(u"戦国", u"織田信秀", u"おだのぶひで", u"尾張を治める。", u"", u"信秀"),
        person(u"平安時代", u"小野小町", u"おののこまち", u"和歌を詠む。", u"『小町集』", u""),
        person(u"戦国", u"織田信長", u"おだのぶなが", u"上洛する。", u"", u"信長"),
    });
    writePersons("やわ.txt", {
        person(u"平安　", u"山内一豊", u"やまうちかずとよ", u"土佐を治める。", u"", u"伊右衛門"),
        person(u"江戸", u"大田南畝", u"おおたなんぽ", u"狂歌を詠む。", u"『表裏』", u"蜀山人"),
        person(u"安土桃山", u"山内一豊", u"やまうちかずとよ", u"掛川城主。", u"", u"一豊"),
    });
    // clang-format on
}

}  // namespace sumetora::fixture
