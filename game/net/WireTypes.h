#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::net {

// Wire values keep "absent" apart from empty: a text or list the server left out (or sent as null) is none,
// and is written back as null.
using Text = std::optional<std::string>;
// Lists are shared like the models in them: the session, the shop and the battle hold the same list.
template <class T> using List = std::shared_ptr<std::vector<T>>;
template <class M> using ModelList = List<std::shared_ptr<M>>;

template <class T> List<T> MakeList() {
    return std::make_shared<std::vector<T>>();
}

} // namespace game::net
