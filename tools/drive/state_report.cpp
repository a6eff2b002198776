/*
 * Gathers what the driver can tell about the current frame into one JSON object. A helper builds
 * each nested part, and an absent dialog, run or player becomes null, so the same top-level keys
 * are there in every report. The ordered JSON type keeps keys in the order in which they are
 * written here.
 */
#include "drive/state_report.h"

#include <nlohmann/json.hpp>

#include "platform/base/text.h"

namespace brackwind {
namespace {

using json = nlohmann::ordered_json;

// A whole number is printed without a point.
json plain(double number) {
    // 12.0 gives 12 and 12.5 stays 12.5; left as a double, the first would print as 12.0.
    return number == to_whole(number) ? json(to_whole(number)) : json(number);
}

json objects_of(const driver& app) {
    json list = json::array();
    for (const screen_object* object : app.objects()) {
        const rect area = object->bounds;
        list.push_back({{"name", object->name},
                        {"x", plain(area.x)},
                        {"y", plain(area.y)},
                        {"w", plain(area.w)},
                        {"h", plain(area.h)}});
    }
    return list;
}

json dialog_of(const driver& app) {
    // Indexed by the number of the dialog's `kind`, so the order must follow that enumeration.
    constexpr const char* kinds[] = {"text", "number", "question", "message"};
    const dialog* open = app.open_dialog();
    if (!open) return nullptr;
    return {{"kind", kinds[static_cast<int>(open->kind)]}, {"text", open->prompt}};
}

json sounds_of(driver& app) {
    json list = json::array();
    for (const started_sound& each : app.take_sounds())
        list.push_back({{"name", each.name}, {"pitch", each.pitch}});
    return list;
}

json player_of(const run_report& run) {
    if (!run.player) return nullptr;
    return {{"x", run.player->position.x},
            {"y", run.player->position.y},
            {"z", run.player->z},
            {"direction", run.player->direction}};
}

json run_of(const driver& app) {
    const auto run = app.run();
    if (!run) return nullptr;
    // Takes a pointer to a member, so that one loop serves three fields: `&weapon_slot::ammo`
    // gives the ammo of each slot, in slot order.
    const auto of_slots = [&](int weapon_slot::*value) {
        json list = json::array();
        for (const weapon_slot& slot : run->slots) list.push_back(slot.*value);
        return list;
    };
    json actors = json::array();
    for (const actor_report& each : run->actors)
        actors.push_back({{"name", each.name}, {"x", each.position.x}, {"y", each.position.y}});
    return {{"level", run->level},
            {"health", run->health},
            {"score", run->score},
            {"weapon", run->weapon},
            {"enabled", of_slots(&weapon_slot::enabled)},
            {"ammo", of_slots(&weapon_slot::ammo)},
            {"loaded", of_slots(&weapon_slot::ammo_loaded)},
            {"player", player_of(*run)},
            {"actors", std::move(actors)}};
}

}  // namespace

std::string state_report(driver& app) {
    const json report{{"frame", app.frame()},       {"ended", app.ended()},      {"screen", app.screen()},
                      {"objects", objects_of(app)}, {"toasts", app.toasts()},    {"dialog", dialog_of(app)},
                      {"sounds", sounds_of(app)},   {"links", app.take_links()}, {"run", run_of(app)}};
    // An indent of -1 keeps everything on one line. With `replace`, bytes that are not valid UTF-8
    // come out as the replacement character, where the default handler would throw.
    return report.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace brackwind
