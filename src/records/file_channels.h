// The numbered file channels the game opens: screenshot, scripts, start-up picture, input file.
#pragma once
#include <fstream>
#include <string>

namespace vyrex {

struct FileChannels {
    std::fstream screenshot;  // channel 1
    std::fstream script;  // channel 10
    std::fstream startupPicture;  // channel 16
    std::fstream input;  // channel 90, the console's input file
    std::string inputName;  // the file last opened on channel 90, for fault reasons

    void CloseAll() {
        for (std::fstream* channel : {&screenshot, &script, &startupPicture, &input}) {
            if (channel->is_open()) channel->close();
            channel->clear();
        }
    }
};

}  // namespace vyrex
