// Shared set-up of the display tests: the display in 800 x 600 x 8, and a card with a chosen mode list.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "display/modes.h"
#include "display/pages.h"
#include "display/video_state.h"
#include "platform/memory/memory_host.h"
#include "support/recording_machine.h"

namespace vyrex {

// A memory host whose display could not be had for the reason given.
struct FailingHost : MemoryHost {
    std::string reason;
    std::string FailureReason() const override { return reason; }
};

// Built before the machine, so that the machine can be built on it.
struct HostOfTheCard {
    FailingHost host;
};

// A card that offers exactly the modes it is given and records every mode it is set to, on its
// own memory host.
class ModeListMachine : public HostOfTheCard, public Machine {
public:
    ModeListMachine() : Machine(host) {}
    std::map<uint16_t, ModeInfoBlock> modes;
    std::vector<uint16_t> modesSet;
    int displayStartCalls = 0;

    void QueryMode(uint16_t mode, ModeInfoBlock& info) override {
        const auto found = modes.find(mode);
        if (found != modes.end()) info = found->second;
    }
    void SetMode(uint16_t mode) override {
        modesSet.push_back(mode);
        Machine::SetMode(mode);
    }
    void SetDisplayStart(uint16_t column, uint16_t line) override {
        ++displayStartCalls;
        Machine::SetDisplayStart(column, line);
    }
};

// The display's state, the machine it draws on (noting every call) and the memory host under that.
struct DisplayPc {
    MemoryHost platform;
    RecordingMachine machine{platform};
    VideoState video;
    int DisplayStartCalls() const {
        return static_cast<int>(std::count_if(machine.calls.begin(), machine.calls.end(),
                                              [](const std::string& c) { return c.rfind("SetDisplayStart", 0) == 0; }));
    }
};

inline ModeInfoBlock Mode(uint16_t width, uint16_t height, uint8_t bits, uint8_t memoryModel = 4, uint8_t red = 0,
                          uint8_t green = 0, uint8_t blue = 0, uint16_t granularity = 64) {
    ModeInfoBlock info;
    info.WinGranularity = granularity;
    info.BytesPerScanLine = static_cast<uint16_t>(width * ((bits + 7) / 8));
    info.XResolution = width;
    info.YResolution = height;
    info.BitsPerPixel = bits;
    info.NumberOfImagePages = 1;
    info.MemoryModel = memoryModel;
    info.RedMaskSize = red;
    info.GreenMaskSize = green;
    info.BlueMaskSize = blue;
    return info;
}

// The game's own machine, on the memory host, after SetMode800x600 with 8 bits.
class Display800x600 : public ::testing::Test {
protected:
    void SetUp() override {
        int16_t bits = 8;
        SetMode800x600(video(), machine(), bits);
    }
    VideoState& video() { return test.video; }
    Machine& machine() { return test.machine; }
    uint8_t Byte(size_t offset) { return video().memory.at(offset); }
    // The byte of (x, y) of page 0 in the 800-byte lines of this mode.
    uint8_t PagePixel(int page, int x, int y) { return Byte(size_t(page) * 480000 + size_t(y) * 800 + size_t(x)); }
    // Every pixel of page 0 that differs from colour 0, as (x, y) pairs in memory order.
    std::vector<std::pair<int, int>> PixelsSet(int page = 0) {
        std::vector<std::pair<int, int>> set;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                if (PagePixel(page, x, y) != 0) set.emplace_back(x, y);
        return set;
    }
    DisplayPc test;
};

}  // namespace vyrex
