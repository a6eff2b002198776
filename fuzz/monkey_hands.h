// What the monkey does to a running app, one deed at a time.
#pragma once

#include "drive/driver.h"
#include "fuzz/monkey.h"

namespace brackwind {

class monkey_hands {
public:
    // How often each control of each screen has been used, over all starts of the app.
    using habits = std::map<std::string, int>;

    monkey_hands(driver& app, const monkey_options& options, random_generator& random, habits& used,
                 monkey_report& report)
        : app_(app), options_(options), random_(random), used_(used), report_(report) {}

    void do_something();

private:
    struct deed {
        const char* name;
        int weight;
        void (monkey_hands::*act)();
    };
    static const deed deeds[];

    void tap_control();
    void tap_anywhere();
    void hold();
    void drag();
    void use_two_fingers();
    void press_keys();
    void go_back();
    void idle();
    void pause();
    void look();
    void answer_dialog();

    point any_place();
    point place_on_control();
    void touch(point from, point to, int frames);
    void wait(int frames);
    void keep_within_folder();

    driver& app_;
    const monkey_options& options_;
    random_generator& random_;
    habits& used_;
    monkey_report& report_;
};

}  // namespace brackwind
