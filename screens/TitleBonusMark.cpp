/*
 * Loads a bonus mark's two caption texts and checks that its arrow can carry them.
 */
#include "screens/TitleBonusMark.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(TitleBonusMark) {
    SKY_FIELD(visibleText);
    SKY_FIELD(invisibleText);
    r.Validator([](const TitleBonusMark& m, std::vector<std::string>& problems) {
        const AObject* prefab = m.arrowPrefab.get();
        // Only a template that is set is checked here; without a TitleArrow, Caption would find no
        // text to write.
        if (prefab && !prefab->GetComponent<TitleArrow>())
            problems.push_back("arrowPrefab: a titled mark's arrow needs a TitleArrow");
    });
}
