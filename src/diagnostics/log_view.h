#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/platform/log.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class Text;

/// Shows the latest entries of the engine log. One that repeats the last is counted instead.
class LogView : public Behaviour {
public:
    Text* text = nullptr;

    void Clear();

private:
    struct Entry {
        LogLevel level = LogLevel::Info;
        std::string message;
        int count = 1;
    };

    void OnCreate() override;
    void OnLateFrame() override;
    void Take(LogLevel level, std::string_view message);

    std::deque<Entry> entries;
    bool stale = false;
};

}  // namespace vorlis
