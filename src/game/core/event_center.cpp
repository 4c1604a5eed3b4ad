/*
 * Holds the parts of EventCenter that need no template: access to the one table, the checks before
 * a removal, and the fault messages.
 */
#include "game/core/event_center.h"

#include "engine/scene/scene.h"

namespace {

/// "CallBack<bool>" for a list of those.
std::string kindOf(const std::type_info& listeners) {
    const std::string name = nameOf(listeners);
    const std::size_t open = name.find('<') + 1;
    // For "List<CallBack<bool>>", 20 characters with open at 5, this takes the 14 characters
    // between the outer brackets.
    return std::string(trimmed(name.substr(open, name.size() - open - 1)));
}

}  // namespace

EventCenter::Table& EventCenter::table() {
    return service<EventCenter>().m_EventTable;
}

std::any& EventCenter::entryToRemoveFrom(EventCentType type, const std::type_info& offered) {
    const auto found = table().find(type);
    // RemoveListener erases an event whose list has become empty, so one removal too many ends
    // here.
    if (found == table().end()) fault(fmt::format("移除监听错误：没有事件码{0}", nameOf(type)));
    std::any& entry = found->second;
    if (!entry.has_value()) fault(fmt::format("移除监听错误：事件{0}没有对应的委托", nameOf(type)));
    // This check lets the any_cast in RemoveListener succeed.
    if (entry.type() != offered) {
        fault(fmt::format("移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}",
                          nameOf(type), kindOf(entry.type()), kindOf(offered)));
    }
    return entry;
}

void EventCenter::failToAdd(EventCentType type, const std::type_info& stored, const std::type_info& offered) {
    fault(fmt::format("尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托类型为{2}", nameOf(type),
                      kindOf(stored), kindOf(offered)));
}

void EventCenter::failToBroadcast(EventCentType type) {
    fault(fmt::format("广播事件错误：事件{0}对应委托具有不同的类型", nameOf(type)));
}
