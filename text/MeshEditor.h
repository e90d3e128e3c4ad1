// The base of the quad-mesh editors: a behaviour beside an object's mesh holder (MeshFilter)
// and renderer that owns the holder's mesh and rewrites its positions, texture coordinates and
// vertex colours in place when its size, texture window or alpha change.
//
// Each enabling throws the holder's mesh away and builds a fresh one from the stored values;
// disabling keeps the mesh. Updates check the list length they expect (4 or 16) and otherwise
// only store the value, so a mesh of another shape placed in the holder is never overwritten.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "text/UVRect.h"

#include <memory>

class MeshEditor : public engine::Behaviour {
    SKY_COMPONENT(MeshEditor, engine::Behaviour)

    // Current alpha of the vertex colours.
    float alphaSource = 1;

    virtual UVRect uv() const { return uv_; }
    virtual void setUV(const UVRect& value) { uv_ = value; }
    virtual engine::Vec2 size() const { return size_; }
    virtual void setSize(engine::Vec2 value) { size_ = value; }
    virtual float alpha() const { return alphaSource; }
    // An equal value does nothing.
    virtual void setAlpha(float value);
    // Stores the alpha and writes it into every vertex colour, keeping red, green and blue. A
    // mesh without colours is left alone.
    virtual void UpdateAlpha(float value);
    // Gives the holder a mesh built from the stored values when it has none; nothing here.
    virtual void RebuildMesh() {}

    // The mesh holder on the same object, looked up once; null when there is none.
    engine::MeshFilter* meshFilter();
    // The holder's mesh, built first when the holder has none.
    std::shared_ptr<engine::Mesh> sharedMesh();
    void setSharedMesh(std::shared_ptr<engine::Mesh> mesh);

    void OnEnable() override;

protected:
    // The holder's current mesh without building one; null when there is none.
    engine::Mesh* currentMesh();

private:
    engine::Ref<engine::MeshFilter> meshFilterPointer;
    UVRect uv_;
    engine::Vec2 size_{0, 0};
};
