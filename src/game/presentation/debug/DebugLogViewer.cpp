/*
 * Collects log lines in a shared, locked buffer and shows them in a label while the content object
 * is active. The log listener fills the buffer and raises a flag; the frame update sees the flag
 * and rebuilds the label text. A view event opens the panel, and collecting goes on while it is
 * hidden.
 */
#include "game/presentation/debug/DebugLogViewer.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/presentation/debug/DebugEvents.h"

namespace Tessarn {

void DebugLogViewer::Describe(engine::ClassBuilder<DebugLogViewer>& c) {
    c.Field<&DebugLogViewer::Content>("Content")
        .Field<&DebugLogViewer::Lines>("Lines")
        .Operation<&DebugLogViewer::Hide>("Hide");
}

void DebugLogViewer::Awake() {
    Hide();
    // The listener holds the buffer, not the viewer, so a line logged while it is destroyed is harmless.
    _listenerId = engine::Log::AddListener([buffer = _buffer](engine::LogLevel level, std::string_view line) {
        const char* mark = level == engine::LogLevel::Error ? "E " : level == engine::LogLevel::Warning ? "W " : "";
        std::lock_guard guard(buffer->Lock);
        buffer->Lines.push_back(mark + std::string(line));
        // Drops the oldest line once the limit is passed: with 30 kept, the 31st pushes out the
        // first.
        if (buffer->Lines.size() > kKeptLines) buffer->Lines.pop_front();
        buffer->Changed = true;
    });
    _request = ViewEventBus::Subscribe<EventRequestShowLogViewer>(engine::Bind<&DebugLogViewer::OnRequest>(this));
}

void DebugLogViewer::OnDestroy() {
    if (_listenerId >= 0) engine::Log::RemoveListener(_listenerId);
    _listenerId = -1;
    if (_request.IsValid()) ViewEventBus::Unsubscribe(_request);
    _request = {};
}

void DebugLogViewer::OnRequest(const EventRequestShowLogViewer&) { Show(); }

void DebugLogViewer::Show() {
    if (auto* content = Content.TryGet()) content->SetActive(true);
    ShowLines();
}

void DebugLogViewer::Hide() {
    if (auto* content = Content.TryGet()) content->SetActive(false);
}

void DebugLogViewer::Update(float) {
    auto* content = Content.TryGet();
    if (!content || !content->ActiveSelf()) return;
    bool changed;
    {
        std::lock_guard guard(_buffer->Lock);
        changed = _buffer->Changed;
    }
    // Runs after the guard's scope has ended, because ShowLines locks the same non-recursive
    // mutex.
    if (changed) ShowLines();
}

void DebugLogViewer::ShowLines() {
    std::string text;
    {
        std::lock_guard guard(_buffer->Lock);
        for (const auto& line : _buffer->Lines) text += line + "\n";
        // Cleared under the same lock as the copy, so a line logged later raises the flag again
        // and is not missed.
        _buffer->Changed = false;
    }
    if (auto* lines = Lines.TryGet()) lines->SetText(text);
}

}  // namespace Tessarn
