#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/format/field_table.h"
#include "store/format/kana_catalogue.h"

namespace sumetora {

// Decides on one field of a record, given as trimmedField gives it.
using FieldTest = std::function<bool(std::string_view field)>;

// Makes a fresh test; files are searched on several threads at once and
// each thread uses a test of its own, so a test may keep scratch state.
using FieldTestMaker = std::function<FieldTest()>;

// The result entries of a search: the trimmed namae of every record that
// scanfile hands over whose field passes the test, files in the order given,
// records in file order. A name is listed once for each record. Returns when
// every file has been searched.
std::vector<std::u16string> matchingNames(std::span<const KanaFile> files, FieldId field,
                                          const FieldTestMaker& makeTest);

}  // namespace sumetora
