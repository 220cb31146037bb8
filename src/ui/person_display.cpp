#include "person_display.h"

#include "store/format/year_value.h"

namespace sumetora::ui {

namespace {

// The alias field carries the record's CR LF: the alias ends before the CR
// that precedes the first LF. Without an LF, or with one in front, the whole
// text stands.
std::u16string_view aliasText(std::u16string_view field)
{
    const auto lineFeed = field.find(u'\n');
    if (lineFeed == std::u16string_view::npos || lineFeed == 0)
        return field;
    return field.substr(0, lineFeed - 1);
}

bool isYear(FieldId id) { return id == FieldId::seinen || id == FieldId::botunen; }

}  // namespace

void tclear(WindowControls& controls)
{
    controls.visit([](Control& control) {
        if (control.kind() == ControlKind::textBox)
            static_cast<TextBox&>(control).setText({});
    });
}

FieldTexts shownTexts(const PersonRecord& person, YearText years)
{
    FieldTexts texts;
    for (const FieldRow& fieldRow : kFields) {
        std::u16string_view text = person[fieldRow.id];
        if (fieldRow.id == FieldId::betu)
            text = aliasText(text);
        if (!(years == YearText::asStored && isYear(fieldRow.id)))
            text = trim(text);
        texts[static_cast<std::size_t>(fieldRow.id)] = text;
    }
    return texts;
}

void showperson(WindowControls& controls, const PersonRecord& person, YearText years)
{
    const FieldTexts texts = shownTexts(person, years);
    for (const FieldRow& fieldRow : kFields)
        controls.fieldBox(fieldRow.id).setText(texts[static_cast<std::size_t>(fieldRow.id)]);
}

FieldTexts fieldTexts(const WindowControls& controls)
{
    FieldTexts texts;
    for (const FieldRow& fieldRow : kFields)
        texts[static_cast<std::size_t>(fieldRow.id)] = controls.fieldBox(fieldRow.id).text();
    return texts;
}

void showage(WindowControls& controls)
{
    const std::u16string& born = controls.textBox(ControlId::birthYearBox).text();
    const std::u16string& died = controls.textBox(ControlId::deathYearBox).text();
    if (trim(born).empty() || trim(died).empty())
        return;
    const auto bornValue = yearValue(born);
    const auto diedValue = yearValue(died);
    // A year beyond the range of numbers gives no age rather than a wrong one.
    const auto age = bornValue && diedValue ? ageText(*bornValue, *diedValue) : std::nullopt;
    if (!age)
        return;
    const bool uncertain = isUncertainYear(born) || isUncertainYear(died);
    controls.textBox(ControlId::ageAtDeathBox).setText(*age + (uncertain ? u"?" : u""));
}

}  // namespace sumetora::ui
