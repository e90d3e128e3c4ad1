/*
 * Registers the text and its alpha for reflection by name.
 */
#include "core/MessageText.h"

SKY_REFLECT(MessageText) {
    r.Field("text", &MessageText::text);
    r.Field("alpha", &MessageText::alpha);
}
