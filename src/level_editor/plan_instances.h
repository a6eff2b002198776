// A level's placed instances, each beside what the 2D editor knows of it. Instances come and go only through
// this type while the editor has the level open, so the two always match position for position.
#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/project/records.h"
#include "level_editor/footprint.h"

namespace brackwind {

// What the editor knows of one placed instance.
struct shown_instance {
    int frames_to_set_up = 0;
    int hold_counter = 0;
    std::optional<footprint> outline;
};

class plan_instances {
public:
    // Each instance that is there already starts with nothing known of it.
    explicit plan_instances(std::vector<class_instance>& instances)
        : instances_(instances), shown_(instances.size()) {}

    std::size_t size() const { return shown_.size(); }
    class_instance& placed(std::size_t position) { return instances_.at(position); }
    const class_instance& placed(std::size_t position) const { return instances_.at(position); }
    shown_instance& shown(std::size_t position) { return shown_.at(position); }
    const shown_instance& shown(std::size_t position) const { return shown_.at(position); }
    // Position for position, for a quick look at all of them.
    std::span<const class_instance> all_placed() const { return instances_; }
    std::span<const shown_instance> all_shown() const { return shown_; }

    // Its position is the last one.
    void append(class_instance placed, shown_instance shown) {
        instances_.push_back(std::move(placed));
        shown_.push_back(shown);
    }

    // Those that stay keep their order.
    template <std::predicate<const class_instance&> test>
    void erase_if(test leaves) {
        std::size_t kept = 0;
        for (std::size_t position = 0; position < size(); ++position) {
            if (leaves(std::as_const(instances_[position]))) continue;
            if (kept != position) {
                instances_[kept] = std::move(instances_[position]);
                shown_[kept] = shown_[position];
            }
            ++kept;
        }
        instances_.resize(kept);
        shown_.resize(kept);
    }

private:
    std::vector<class_instance>& instances_;
    std::vector<shown_instance> shown_;
};

}  // namespace brackwind
