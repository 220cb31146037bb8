#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "messages.h"
#include "store/format/utf8.h"

namespace sumetora::ui {

// The window's title says what the list in view holds: a kana group
// (あい) or a search (名前検索「織田」), and how many people.
inline std::u16string windowTitle(std::u16string_view listing, std::size_t people)
{
    return std::u16string(kProgramTitle) + u" — " + std::u16string(listing) + u" (" + fromUtf8(std::to_string(people)) +
           u"人)";
}

// mode: the caption of the mode's menu item; what: the query or the era.
inline std::u16string searchListing(std::u16string_view mode, std::u16string_view what)
{
    return std::u16string(mode) + quoted(what);
}

}  // namespace sumetora::ui
