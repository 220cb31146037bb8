#pragma once

#include <array>
#include <string_view>

namespace sumetora {

// The eras that kubun classifies a person under, oldest first: the era list
// of the era search, in its order.
inline constexpr std::array<std::u16string_view, 10> kEraNames{
    u"古代", u"大和", u"奈良", u"平安", u"鎌倉", u"南北朝", u"室町", u"戦国", u"安土桃山", u"江戸",
};

}  // namespace sumetora
