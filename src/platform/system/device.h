// The platform's services. They last as long as the process, through every restart of the app.
#pragma once

#include "platform/audio/audio.h"
#include "platform/base/random.h"
#include "platform/graphics/font_library.h"
#include "platform/graphics/surface.h"
#include "platform/http/http_client.h"
#include "platform/input/dialog_queue.h"
#include "platform/input/input.h"
#include "platform/system/host_system.h"
#include "platform/system/uid_maker.h"

namespace brackwind {

struct device {
    device(host_system host, random_generator chance, audio_output output)
        : system(std::move(host)), random(chance), audio(output) {}

    // The app was in the background: surfaces are lost, and the next frame is told.
    void note_pause() {
        graphics.lose_surfaces();
        pause_pending = true;
    }

    host_system system;
    random_generator random;
    uid_maker ids{random};
    input_queue input;
    dialog_queue dialogs;
    graphics_memory graphics;
    font_library fonts;
    brackwind::audio audio;
    http_client http;
    bool pause_pending = false;
};

}  // namespace brackwind
