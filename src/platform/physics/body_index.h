// Finds the bodies near a place or along a line without looking at the others.
#pragma once

#include <functional>
#include <memory>

#include "platform/physics/body.h"

class b2DynamicTree;

namespace brackwind {

class broad_phase {
public:
    // No query looks at more bodies than this, so that a heap of them cannot stall a frame.
    static constexpr int most_candidates = 256;
    // Returns whether the query is to go on. It must not move, add or remove a body of this index.
    using visitor = std::function<bool(body&)>;

    broad_phase();
    broad_phase(const broad_phase&) = delete;
    broad_phase& operator=(const broad_phase&) = delete;
    ~broad_phase();

    // These visit all that lie there, and perhaps some that lie close by. They return whether they got
    // through.
    bool visit_near(rect area, const visitor& visit) const;
    bool visit_along(point from, point to, const visitor& visit) const;

protected:
    void insert(body& added);

private:
    friend struct body;
    void follow(const body& moved, point way);
    void remove(body& leaving);

    std::unique_ptr<b2DynamicTree> tree_;
};

template <class member>
class body_index : public broad_phase {
public:
    void add(member& added) { insert(added); }

    template <class action>
    void for_each_near(rect area, action act) const {
        visit_near(area, [&act](body& found) {
            act(static_cast<member&>(found));
            return true;
        });
    }

    // Whether the line crosses a member for which `counts` holds. A heap too deep to search is opaque.
    template <class test>
    bool crosses(point from, point to, test counts) const {
        const sweep line{from, to - from};
        return !visit_along(from, to, [&](const body& found) {
            return !(counts(static_cast<const member&>(found)) && first_touch(found, line));
        });
    }
};

}  // namespace brackwind
