/*
 * Turns the child control points into a ribbon mesh. BuildRoad collects their world positions,
 * BuildMesh samples a curve through them and converts each vertex pair to local space, and the
 * result replaces the mesh on the object's MeshFilter. AddPoint and RemovePoint change only the
 * children, so the mesh keeps its old shape until BuildRoad runs again.
 */
#include "world/RoadBulder.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "world/Curve3D.h"
#include "world/RoadPoint.h"

SKY_REFLECT(RoadBulder) {
    SKY_FIELD(normal);
    SKY_FIELD(height);
    SKY_FIELD(width);
    r.Method("BuildRoad", &RoadBulder::BuildRoad);
    r.Method("Clear", &RoadBulder::Clear);
    r.Validator([](const RoadBulder& road, std::vector<std::string>& problems) {
        if (!(road.width > 0))
            problems.push_back(
                "width: the sample spacing must be above 0 (the road divides by it)");
        if (!road.gameObject().GetComponent<engine::MeshFilter>())
            problems.push_back("the road needs a MeshFilter on its object to build into");
    });
}

// With direction (0, 0, 1) and normal (0, 1, 0), across comes out as (1, 0, 0), so a height of 1
// puts leftVertex at x + 0.5 and rightVertex at x - 0.5.
RoadBulder::Segment::Segment(engine::Vec3 l, engine::Vec3 direction, float h, engine::Vec3 n)
    : location(l) {
    engine::Vec3 across = engine::math::Rotate(engine::math::Euler(n * 90.0f), direction);
    rightVertex = location - across * (h / 2);
    leftVertex = location + across * (h / 2);
}

// The search starts at the children, so a RoadPoint on the road's own object is not collected.
std::vector<RoadPoint*> RoadBulder::points() const {
    std::vector<RoadPoint*> found;
    for (engine::Transform* child : transform().children())
        for (RoadPoint* p : child->gameObject().GetComponentsInChildren<RoadPoint>(true))
            found.push_back(p);
    return found;
}

std::shared_ptr<engine::Mesh> RoadBulder::BuildMesh(const std::vector<engine::Vec3>& p,
                                                    const engine::Transform& location) const {
    auto mesh = std::make_shared<engine::Mesh>();
    Curve3D curve(p);
    // A bad width gives no samples rather than an endless or negative count.
    float count = width > 0 ? curve.length() / width : 0;
    // The negated test also turns away NaN. Two samples are the least that make a quad, and fewer
    // would make n - 1 zero in the division for h. The upper limit bounds the memory taken and
    // keeps the cast to int in range.
    if (!(count >= 2) || count > 1e6f) return mesh;
    // The fraction is cut off: a length of 10.3 at width 0.5 gives 20.6, so 20 samples and 19
    // spans. The step h is then 1/19, which puts the last sample at the curve's end.
    const int n = static_cast<int>(count);
    const float h = 1.0f / static_cast<float>(n - 1);
    const engine::Mat4 toLocal = location.worldToLocalMatrix();
    std::vector<engine::Vec3> vertices;
    std::vector<engine::Vec2> uv;
    std::vector<int> triangles;
    vertices.reserve(static_cast<size_t>(n) * 2);
    uv.reserve(static_cast<size_t>(n) * 2);
    triangles.reserve(static_cast<size_t>(n - 1) * 6);
    engine::Vec3 previous = curve.Interp(0);
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) * h;
        engine::Vec3 at = curve.Interp(t);
        // The first sample has no predecessor, so it takes its direction from the sample ahead;
        // the others look back at the one before.
        engine::Vec3 direction = i == 0 ? engine::math::Normalize(curve.Interp(h) - at)
                                        : engine::math::Normalize(at - previous);
        previous = at;
        Segment s(at, direction, height, normal);
        vertices.push_back(engine::Vec3(toLocal * engine::Vec4(s.leftVertex, 1)));
        vertices.push_back(engine::Vec3(toLocal * engine::Vec4(s.rightVertex, 1)));
        float u = static_cast<float>(i % 2);
        uv.push_back({u, 0});
        uv.push_back({u, 1});
    }
    for (int k = 0; k < n - 1; ++k) {
        int m = 2 * k;
        // Samples k and k + 1 own vertices m to m + 3, even ones left and odd ones right. For k =
        // 1 the triangles are 2, 3, 4 and 4, 3, 5, wound the same way so that both face the same
        // side.
        triangles.insert(triangles.end(), {m, m + 1, m + 2, m + 2, m + 1, m + 3});
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    // Needs the vertices and triangles to be set already, since the normals come from them.
    mesh->RecalculateNormals();
    return mesh;
}

void RoadBulder::BuildRoad() {
    std::vector<engine::Vec3> positions;
    for (RoadPoint* p : points())
        positions.push_back(p->position());
    // A road that has become too short yields an empty mesh, which still replaces the old one.
    std::shared_ptr<engine::Mesh> mesh = BuildMesh(positions, transform());
    if (auto* filter = gameObject().GetComponent<engine::MeshFilter>())
        filter->setSharedMesh(std::move(mesh));
}

RoadPoint* RoadBulder::AddPoint(engine::Vec3 position) {
    RoadPoint* p = RoadPoint::Create("Point" + std::to_string(points().size()), position);
    p->setParent(&transform());
    return p;
}

void RoadBulder::RemovePoint(RoadPoint* point) {
    if (!point) return;
    // The point has to be gone before points() is read again, or it would take up a number.
    // Removing Point1 of three turns Point2 into Point1.
    engine::Runtime::Current().DestroyImmediate(&point->gameObject());
    int i = 0;
    for (RoadPoint* p : points())
        p->gameObject().setName("Point" + std::to_string(i++));
}

void RoadBulder::Clear() {
    // A copy: destroying edits the children list.
    std::vector<engine::Transform*> children = transform().children();
    for (engine::Transform* child : children)
        engine::Runtime::Current().DestroyImmediate(&child->gameObject());
    if (auto* filter = gameObject().GetComponent<engine::MeshFilter>())
        filter->setSharedMesh(std::make_shared<engine::Mesh>());
}

void RoadBulder::Start() {
    BuildRoad();
}
