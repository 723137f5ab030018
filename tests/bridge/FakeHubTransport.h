#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bridge/IHubTransport.h"

namespace bridgetest {

// Records what the game side sends, as the page's send(path, fields) would carry it.
class FakeHubTransport : public Quorvane::IHubTransport {
public:
    struct Sent {
        std::string path;
        Quorvane::MessageFields fields;
    };

    void Send(std::string_view path, const Quorvane::MessageFields& fields) override {
        sent.push_back({std::string(path), fields});
    }

    std::vector<Sent> sent;
};

}  // namespace bridgetest
