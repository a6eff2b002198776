#include "platform/physics/body_index.h"

#include <box2d/b2_dynamic_tree.h>

namespace brackwind {
namespace {

// The tree's margins are tuned for metres.
constexpr float units_per_metre = 16;
// A line shorter than this has no direction that the tree could use.
constexpr float shortest_line = 0.5f;

b2Vec2 in_metres(point place) {
    return {place.x / units_per_metre, place.y / units_per_metre};
}

b2AABB in_metres(rect area) {
    return {in_metres(area.corner()), in_metres(point{area.right(), area.bottom()})};
}

// The tree calls these two by their names.
struct tree_query {
    const b2DynamicTree& tree;
    const broad_phase::visitor& visit;
    int visited = 0;
    bool got_through = true;

    bool QueryCallback(int32 proxy) {
        got_through =
            ++visited <= broad_phase::most_candidates && visit(*static_cast<body*>(tree.GetUserData(proxy)));
        return got_through;
    }
    float RayCastCallback(const b2RayCastInput& ray, int32 proxy) {
        return QueryCallback(proxy) ? ray.maxFraction : 0;
    }
};

}  // namespace

broad_phase::broad_phase() : tree_(std::make_unique<b2DynamicTree>()) {}

broad_phase::~broad_phase() = default;

bool broad_phase::visit_near(rect area, const visitor& visit) const {
    tree_query query{*tree_, visit};
    tree_->Query(&query, in_metres(area));
    return query.got_through;
}

bool broad_phase::visit_along(point from, point to, const visitor& visit) const {
    if (length(to - from) < shortest_line) return visit_near(sweep{from, to - from}.bounds(), visit);
    tree_query query{*tree_, visit};
    tree_->RayCast(&query, {in_metres(from), in_metres(to), 1});
    return query.got_through;
}

void broad_phase::insert(body& added) {
    added.leave_index();
    added.index_ = this;
    added.proxy_ = tree_->CreateProxy(in_metres(added.bounds()), &added);
}

void broad_phase::follow(const body& moved, point way) {
    // The tree makes room for a body to go on as it came, which one that has leapt will not do.
    const bool leapt = length(way) > 2 * units_per_metre;
    tree_->MoveProxy(moved.proxy_, in_metres(moved.bounds()), in_metres(leapt ? point{} : way));
}

void broad_phase::remove(body& leaving) {
    tree_->DestroyProxy(leaving.proxy_);
    leaving.index_ = nullptr;
}

}  // namespace brackwind
