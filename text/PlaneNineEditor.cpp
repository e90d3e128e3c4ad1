/*
 * Supplies the full nine-cell grid that the shared nine-slice code lays out.
 */
#include "text/PlaneNineEditor.h"

#include "engine/core/FieldCodecs.h"
#include "text/MeshBuilder.h"

SKY_REFLECT(PlaneNineEditor) {}

std::shared_ptr<engine::Mesh> PlaneNineEditor::CreateGridMesh() const {
    return MeshBuilder::CreatePlaneNine();
}
