#include <string>

#include <gtest/gtest.h>

#include "search/found_record.h"
#include "search_fixture.h"

namespace sumetora {
namespace {

using fixture::person;

class FoundRecordAgain : public ::testing::Test {
protected:
    fixture::TempFolder folder;
    const FieldTexts first = person(u"平安", u"山内一豊", u"やまうちかずとよ", u"一人目。", u"", u"");
    const FieldTexts second = person(u"戦国", u"山内一豊", u"やまうちかずとよ", u"二人目。", u"", u"");
    const FieldTexts other = person(u"江戸", u"大田南畝", u"おおたなんぽ", u"", u"", u"");

    static FoundRecord found(RecordNumber n, const FieldTexts& person)
    {
        return {u"やわ.txt", n, fixture::recordBytes(person), false};
    }
};

TEST_F(FoundRecordAgain, IsTheRecordItWasFoundInWhileTheFileHoldsItThere)
{
    fixture::writePersons("やわ.txt", {other, first, second});
    // Namesakes apart: each opens its own record.
    EXPECT_EQ(findRecordAgain(found(2, first)), found(2, first));
    EXPECT_EQ(findRecordAgain(found(3, second)), found(3, second));
}

TEST_F(FoundRecordAgain, IsLookedForByItsBytesOnceTheFileChanged)
{
    fixture::writePersons("やわ.txt", {other, first, second});
    fixture::writePersons("やわ.txt", {second, other, first});
    EXPECT_EQ(findRecordAgain(found(2, first)), found(3, first));
    EXPECT_EQ(findRecordAgain(found(3, second)), found(1, second));

    const FieldTexts mended = person(u"戦国", u"山内一豊", u"やまうちかずとよ", u"書き換えた。", u"", u"");
    fixture::writePersons("やわ.txt", {other, first, mended});
    EXPECT_EQ(findRecordAgain(found(3, second)), std::nullopt) << "overwritten: nobody holds those bytes";
    fixture::writePersons("やわ.txt", {other});
    EXPECT_EQ(findRecordAgain(found(2, first)), std::nullopt) << "deleted";
}

// The read that ends a scan holds zeros past the file's end; it is nobody,
// even where a damaged file holds a record of zeros.
TEST_F(FoundRecordAgain, TheReadPastTheEndIsNobody)
{
    fixture::writeBytes(kanaPath(u"やわ.txt"), fixture::recordBytes(other) + std::string(kRecordSize, '\0'));
    const FoundRecord end{u"やわ.txt", 3, std::string(kRecordSize, '\0'), true};
    EXPECT_EQ(findRecordAgain(end), std::nullopt);
    const FoundRecord zeros{u"やわ.txt", 9, std::string(kRecordSize, '\0'), false};
    EXPECT_EQ(findRecordAgain(zeros), (FoundRecord{u"やわ.txt", 2, std::string(kRecordSize, '\0'), false}));
}

}  // namespace
}  // namespace sumetora
