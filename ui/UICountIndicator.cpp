/*
 * Writes a count into a label through a format string. The format is scanned once, left to right,
 * so inserted digits are not scanned again.
 */
#include "ui/UICountIndicator.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UICountIndicator) {
    SKY_FIELD(label);
    SKY_FIELD(param);
}

std::string UICountIndicator::Format(const std::string& format, int n) {
    const std::string digits = std::to_string(n);
    std::string out;
    for (size_t i = 0; i < format.size();) {
        // Near the end compare takes just the characters left, so an unfinished "{0" is copied as
        // it stands.
        if (format.compare(i, 3, "{0}") == 0) {
            out += digits;
            i += 3;
        } else {
            out += format[i++];
        }
    }
    return out;
}

void UICountIndicator::SetCount(int n) {
    if (UIText* l = label.get()) l->setText(Format(param, n));
}
