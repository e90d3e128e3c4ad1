/*
 * Supplies the grid without a centre that the shared nine-slice code lays out.
 */
#include "text/PlaneBorderEditor.h"

#include "engine/core/FieldCodecs.h"
#include "text/MeshBuilder.h"

SKY_REFLECT(PlaneBorderEditor) {}

std::shared_ptr<engine::Mesh> PlaneBorderEditor::CreateGridMesh() const {
    return MeshBuilder::CreatePlaneBorder();
}
