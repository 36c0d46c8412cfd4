/*
 * Keeps one object's state in the scene's tree and passes changes on to whatever depends on them.
 * The active and unseen flags are stored per object, worked out from its own switch and its
 * parent's flag, then pushed down the branch. Placement changes go through `moved`, and making,
 * finding by tag and destroying go through `World`. Components belong to the object and are told
 * to look again at their life when its active flag flips.
 */
#include "engine/core/object.h"

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

Object::Object(std::string_view name, std::uint64_t serial) : name_(name), serial_(serial) {}

Object::~Object() {
    // The newest component dies first. The vector's own destructor promises no order.
    while (!components_.empty())
        components_.pop_back();
}

Object& Object::setTag(std::string_view tag) {
    ObjectIndex& index = World::get().byTag;
    // The index finds the object through its tag, so it must leave under the old tag before `tag_`
    // changes.
    index.remove(tag_, *this);
    tag_ = tag;
    index.add(tag_, *this);
    return *this;
}

Object& Object::setLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw Error("there is no layer " + std::to_string(layer) + " for \"" + name_ + '"');
    layer_ = layer;
    tellPhysicsOfChange();
    return *this;
}

Object& Object::setOrder(int order) {
    order_ = order;
    return *this;
}

Object& Object::setActive(bool active) {
    if (active != activeSelf_) {
        activeSelf_ = active;
        refreshActive();
    }
    return *this;
}

Object& Object::setUnseen(bool unseen) {
    if (unseen != unseenSelf_) {
        unseenSelf_ = unseen;
        refreshUnseen();
    }
    return *this;
}

void Object::refreshUnseen() {
    // The parent's flag already covers everything above it, so one look up is enough. If the
    // result is unchanged, the children's flags are still right too.
    const bool unseen = unseenSelf_ || (parent_ && parent_->unseen_);
    if (unseen == unseen_)
        return;
    unseen_ = unseen;
    for (Object* child : children_)
        child->refreshUnseen();
}

void Object::refreshActive() {
    if (active_ == (activeSelf_ && (!parent_ || parent_->active_)))
        return;
    // All flags change before any callback runs, so a search made while waking sees the whole branch.
    // The branch is listed first because a callback may rearrange it.
    std::vector<Object*> changed;
    const auto flip = [&](Object& object, const auto& recurse) -> void {
        object.active_ = !object.active_;
        changed.push_back(&object);
        // A child that is switched off itself is inactive before and after, and so is its branch.
        // The others held the same value as this object, so flipping them is right.
        for (Object* child : object.children_)
            if (child->activeSelf_)
                recurse(*child, recurse);
    };
    flip(*this, flip);
    for (Object* object : changed)
        object->refreshLives();
}

void Object::refreshLives() {
    // A callback may add components.
    for (std::size_t n = 0; n < components_.size(); ++n) // NOLINT(modernize-loop-convert)
        components_[n]->refreshLife();
}

void Object::destroy() {
    World::get().doom(*this);
}

void Object::destroyAfter(float seconds) {
    World::get().doomAt(*this, time::game() + seconds);
}

bool Object::doomed() const {
    // Only the object passed to `doom` carries the flag, so its children find out by asking
    // upwards.
    return doomed_ || (parent_ && parent_->doomed());
}

void Object::persist() {
    persistent_ = true;
}

Object& Object::setParent(Object* parent) {
    // A loop in the tree would make walks such as `position` or `doomed` run forever. The check
    // comes before any change, so a refused call leaves the object as it was.
    for (const Object* above = parent; above; above = above->parent_)
        if (above == this)
            throw Error('"' + name_ + "\" cannot be its own parent");
    // These four are worked out through the current parent, so they must be read before the link
    // changes.
    const Vec2 worldPosition = position();
    const float worldAngle = angle();
    const Vec2 scale = worldScale();
    const int worldOrder = order();

    if (parent_)
        std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent)
        parent->children_.push_back(this);

    const Vec2 inherited = parent ? parent->worldScale() : Vec2{1, 1};
    // World scale 3 under a parent of scale 2 is stored as 1.5. An axis that the parent squashes
    // to 0 can't be divided back, so it keeps the world figure.
    localScale_ = {inherited.x != 0 ? scale.x / inherited.x : scale.x,
                   inherited.y != 0 ? scale.y / inherited.y : scale.y};
    localAngle_ = wrapAngle(worldAngle - (parent ? parent->angle() : 0));
    // This reads `parent_`, so it must come after the new link is set.
    localPosition_ = toParentSpace(worldPosition);
    // World order 5 under a parent of order 3 is stored as 2, and `order` still reads 5.
    order_ = worldOrder - (parent ? parent->order() : 0);
    // Placement is finished before the flags are refreshed, because waking or sleeping components
    // run callbacks that may read it.
    moved(true);
    refreshActive();
    refreshUnseen();
    return *this;
}

Object* Object::findChild(std::string_view name) const {
    for (Object* child : children_)
        if (child->name_ == name)
            return child;
    return nullptr;
}

Object& Object::addChild(std::string_view name, Vec2 localPosition, float localAngle) {
    return World::get().create(name, this, localPosition, localAngle);
}

Object& Object::addChild(const Template& recipe, Vec2 localPosition, float localAngle) {
    return World::get().create(recipe, this, localPosition, localAngle);
}

void Object::adopt(std::unique_ptr<Component> component) {
    component->object_ = this;
    // Serials rise along the list, even after a removal from the middle: 0 and 2 are followed by
    // 3. `World` sorts an object's components by them.
    component->serial_ = components_.empty() ? 0 : components_.back()->serial_ + 1;
    components_.emplace_back(std::move(component))->refreshLife();
}

void Object::throwMissing(const std::type_info& type) const {
    throw Error("the object \"" + name_ + "\" has no " + nameOf(type));
}

} // namespace engine
