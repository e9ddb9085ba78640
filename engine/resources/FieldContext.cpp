/*
 * Tracks which value is being read, so refusals and postponed work can name it. Fail and
 * AfterBuild both turn the current place into text at once through Where, because field_ changes
 * again as soon as the reader leaves a list item.
 */
#include "engine/resources/FieldContext.h"

namespace stackora {

FieldContext::FieldContext(std::string document, SceneObject& object, SceneObject& prefabRoot,
                           Resources& resources, std::vector<PendingWork>& pending, std::string component,
                           std::string field)
    : document_(std::move(document)),
      object_(object),
      prefabRoot_(prefabRoot),
      resources_(resources),
      pending_(pending),
      component_(std::move(component)),
      field_(std::move(field)) {}

bool FieldContext::Fail(std::string message) {
    if (failure_.empty()) failure_ = Where() + ": " + message;
    return false;
}

std::string FieldContext::Where() const {
    if (component_.empty()) return "key \"" + field_ + "\"";
    return "component " + component_ + ", field \"" + field_ + "\"";
}

void FieldContext::AfterBuild(Deferred work) {
    pending_.push_back({document_, &object_, Where(), std::move(work)});
}

// With field_ at "shapes", length_ is 6 and item 2 makes it "shapes[2]"; the destructor cuts it
// back to 6 characters. Nested scopes must therefore end in reverse order.
FieldContext::ItemScope::ItemScope(FieldContext& context, size_t index)
    : context_(context), length_(context.field_.size()) {
    context_.field_ += "[" + std::to_string(index) + "]";
}

FieldContext::ItemScope::~ItemScope() { context_.field_.resize(length_); }

}  // namespace stackora
