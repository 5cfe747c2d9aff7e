/*
 * Runs a fixed script in a fresh Lua state on the first frame, with C++ functions as its globals
 * that write to the engine log. Each function takes its arguments from the Lua stack and returns
 * how many results it left there. The state is closed when the method ends.
 */
#include "diagnostics/lua_probe.h"

#include <array>
#include <memory>

#include <fmt/core.h>
#include <lua.hpp>

#include "engine/platform/log.h"

namespace vorlis {
namespace {

constexpr const char* script = R"(
    logMessage()
    logString('This is a test string')
    logNumber(12345)
    local sum = addNumbers(5, 7)
    print('Sum: ' .. sum)
)";

int LogMessage(lua_State* /*lua*/) {
    LogInfo("Hello from Lua with no parameters!");
    return 0;
}

int LogString(lua_State* lua) {
    // An argument that is neither a string nor a number raises a Lua error, which ends the script.
    LogInfo(luaL_checkstring(lua, 1));
    return 0;
}

int LogNumber(lua_State* lua) {
    LogInfo(fmt::format("Number: {}", luaL_checknumber(lua, 1)));
    return 0;
}

/// Lua's own addition, which keeps whole numbers whole.
int AddNumbers(lua_State* lua) {
    // Drops extra arguments and fills missing ones with nil, so the addition finds exactly two
    // operands; 5 and 7 give 12, not 12.0.
    lua_settop(lua, 2);
    lua_arith(lua, LUA_OPADD);
    return 1;
}

/// Stands in for the base library's `print`, which writes to standard output, where nobody looks.
int Print(lua_State* lua) {
    std::string line;
    for (int index = 1, count = lua_gettop(lua); index <= count; ++index) {
        line.append(index > 1 ? "\t" : "").append(luaL_tolstring(lua, index, nullptr));
        // luaL_tolstring pushes its text, which is popped once copied so that the stack does not
        // grow with each argument.
        lua_pop(lua, 1);
    }
    LogInfo(line);
    return 0;
}

constexpr std::array<luaL_Reg, 5> globals{{
    {"logMessage", LogMessage},
    {"logString", LogString},
    {"logNumber", LogNumber},
    {"addNumbers", AddNumbers},
    {"print", Print},
}};

}  // namespace

void TestLuaInterpreter::OnFirstFrame() {
    const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), lua_close);
    lua_State* lua = state.get();
    if (!lua) return LogError("There is no memory for a Lua interpreter");
    luaL_requiref(lua, LUA_GNAME, luaopen_base, 1);
    // This must follow the base library, which would otherwise put its own print back.
    for (const luaL_Reg& global : globals) lua_register(lua, global.name, global.func);
    // The error value may be of any type, so it is converted to text before it is logged.
    if (luaL_dostring(lua, script) != LUA_OK) LogError(luaL_tolstring(lua, -1, nullptr));
}

}  // namespace vorlis
