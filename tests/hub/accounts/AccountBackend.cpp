#include "tests/hub/accounts/AccountBackend.h"

#include <algorithm>

#include "app/devbackend/BackendFault.h"
#include "hub/server/DefaultHttpServerProvider.h"
#include "platform/net/HttpClient.h"

namespace accountstest {

AccountBackendTest::AccountBackendTest() {
    hub::DevBackendOptions options;
    options.contentFolder = content_.Path();
    backend_ = std::make_unique<hub::DevBackend>(std::move(options));
    backend_->Start(0);
}

AccountBackendTest::~AccountBackendTest() { backend_->Stop(); }

std::shared_ptr<hub::QuorvaneAuthProvider> AccountBackendTest::MakeClient(double timeoutSeconds) const {
    return std::make_shared<hub::QuorvaneAuthProvider>(std::make_shared<hub::DefaultHttpServerProvider>(
        backend_->Address(), std::make_shared<const platform::HttpClient>(timeoutSeconds)));
}

void AccountBackendTest::AddFault(const std::string& pattern, std::string_view kind) const {
    auto fault = hub::BackendFault::TryMake(pattern, kind);
    ASSERT_TRUE(fault) << kind;
    backend_->AddFault(*fault);
}

std::size_t AccountBackendTest::RequestsFor(std::string_view path) const {
    const auto requests = backend_->Requests();
    return static_cast<std::size_t>(std::count(requests.begin(), requests.end(), path));
}

void AccountBackendTest::ExpectNoLogLineHolds(const std::vector<std::string>& secrets) {
    for (const auto& line : log_->Lines())
        for (const auto& secret : secrets)
            if (!secret.empty()) {
                EXPECT_EQ(line.find(secret), std::string::npos) << line;
            }
}

}  // namespace accountstest
