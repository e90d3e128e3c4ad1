/*
 * Fills a label from a format in one pass from left to right, copying other text as it stands.
 */
#include "screens/MedalsInfo.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(MedalsInfo) {
    SKY_FIELD(label);
    SKY_FIELD(icon);
    SKY_FIELD(format);
}

std::string MedalsInfo::Format(const std::string& format, int value, int maxValue) {
    std::string out;
    for (size_t i = 0; i < format.size();) {
        // Near the end compare takes only the characters left, so a cut-off "{0" is copied as
        // plain text.
        if (format.compare(i, 3, "{0}") == 0) {
            out += std::to_string(value);
            i += 3;
        } else if (format.compare(i, 3, "{1}") == 0) {
            out += std::to_string(maxValue);
            i += 3;
        } else {
            out += format[i++];
        }
    }
    return out;
}

void MedalsInfo::SetCount(int value, int maxValue) {
    if (UIText* l = label.get()) l->setText(Format(format, value, maxValue));
}
