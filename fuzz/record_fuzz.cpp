// Any 522 bytes read as a record: decoding and showing it must not fail, and
// the searches' byte view of each field must agree with the decoded field.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "search/record_field.h"
#include "store/format/cp932_codec.h"
#include "store/format/person_record.h"
#include "ui/person_display.h"
#include "ui/window_controls.h"

using namespace sumetora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Short inputs end as a read past the end of a file does: in zero bytes.
    std::string block(reinterpret_cast<const char*>(data), std::min(size, kRecordSize));
    block.resize(kRecordSize, '\0');
    const PersonRecord person = decodeRecord(block);
    const auto& codec = Cp932Codec::instance();
    for (const FieldRow& fieldRow : kFields) {
        const std::u16string& text = person[fieldRow.id];
        FUZZ_CHECK(text.size() <= recordWidth(fieldRow));
        FUZZ_CHECK(codec.decode(trimmedField(block, fieldRow.id)) == trim(text));
    }

    static ui::WindowControls controls;
    for (const auto years : {ui::YearText::trimmed, ui::YearText::asStored}) {
        ui::tclear(controls);
        ui::showperson(controls, person, years);
        ui::showage(controls);
        // The result list shows the name that the name box shows.
        FUZZ_CHECK(controls.textBox(ui::ControlId::nameBox).text() == trimmedName(block));
    }
    return 0;
}
