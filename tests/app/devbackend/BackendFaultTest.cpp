#include <gtest/gtest.h>

#include <string>

#include "app/devbackend/BackendFault.h"
#include "platform/core/Exception.h"

using hub::BackendFault;
using hub::BackendFaultKind;

TEST(BackendFaultTest, ReadsSwitchesFromTheCommandLineForm) {
    struct Case {
        std::string text;
        std::string pattern;
        BackendFaultKind kind;
        int status;
        int delay;
        std::string body;
    };
    const int slow = BackendFault::kDefaultSlowDelayMilliseconds;
    for (const Case& c : {
             Case{"/ping=500", "/ping", BackendFaultKind::Status, 500, slow, ""},
             Case{"/ping=404", "/ping", BackendFaultKind::Status, 404, slow, ""},
             Case{"/ping=silent", "/ping", BackendFaultKind::Silent, 500, slow, ""},
             Case{"/ping=slow", "/ping", BackendFaultKind::Slow, 500, slow, ""},
             Case{"/ping=slow:25", "/ping", BackendFaultKind::Slow, 500, 25, ""},
             Case{"/api/v1/collectbatch=delay:1500", "/api/v1/collectbatch", BackendFaultKind::Delay, 500, 1500, ""},
             Case{"/ping=reset", "/ping", BackendFaultKind::Reset, 500, slow, ""},
             Case{"/ping=bom", "/ping", BackendFaultKind::Bom, 500, slow, ""},
             Case{"/ping=body:null", "/ping", BackendFaultKind::Body, 500, slow, "null"},
             Case{"/ping=body:", "/ping", BackendFaultKind::Body, 500, slow, ""},
             Case{"/catalog?page=2=503", "/catalog?page=2", BackendFaultKind::Status, 503, slow, ""},
             Case{"/catalog?page=500=404", "/catalog?page=500", BackendFaultKind::Status, 404, slow, ""},
             Case{"/ping=body:{\"a\":\"b=c\"}", "/ping", BackendFaultKind::Body, 500, slow,
                  "{\"a\":\"b=c\"}"},
             Case{"/icons/*=reset", "/icons/*", BackendFaultKind::Reset, 500, slow, ""},
         }) {
        const BackendFault fault = BackendFault::Parse(c.text);
        EXPECT_EQ(fault.pattern, c.pattern) << c.text;
        EXPECT_EQ(fault.kind, c.kind) << c.text;
        if (c.kind == BackendFaultKind::Status) {
            EXPECT_EQ(fault.status, c.status) << c.text;
        }
        EXPECT_EQ(fault.delayMilliseconds, c.delay) << c.text;
        EXPECT_EQ(fault.body, c.body) << c.text;
        EXPECT_EQ(BackendFault::Parse(fault.ToString()).ToString(), fault.ToString()) << c.text;
    }
}

TEST(BackendFaultTest, RefusesMalformedSwitches) {
    for (const char* text : {"", "/ping", "/ping=", "=500", "/ping=99", "/ping=600", "/ping=5000",
                             "/ping=0500", "/ping=-500", "/ping=Silent", "/ping=slow:",
                             "/ping=slow:-1", "/ping=slow:x", "/ping=status", "/ping=body",
                             "/ping=delay", "/ping=delay:", "/ping=delay:x", "/ping=explode"}) {
        EXPECT_THROW(BackendFault::Parse(text), platform::ArgumentException) << text;
    }
}

TEST(BackendFaultTest, MatchesPathsTargetsAndPrefixes) {
    struct Case {
        std::string pattern;
        std::string path;
        std::string target;
        bool matches;
    };
    for (const Case& c : {
             Case{"/ping", "/ping", "/ping", true},
             Case{"/ping", "/ping", "/ping?x=1", true},
             Case{"/ping", "/pingx", "/pingx", false},
             Case{"/ping", "/Ping", "/Ping", false},
             Case{"/catalog?page=2&pl=1", "/catalog", "/catalog?page=2&pl=1", true},
             Case{"/catalog?page=2&pl=1", "/catalog", "/catalog?page=1&pl=1", false},
             Case{"/catalog?page=2*", "/catalog", "/catalog?page=2&test=B&pl=1", true},
             Case{"/catalog?page=2*", "/catalog", "/catalog?page=20&pl=1", true},
             Case{"/icons/*", "/icons/a.png", "/icons/a.png", true},
             Case{"/icons/*", "/iconsx", "/iconsx", false},
             Case{"*", "/anything", "/anything?x", true},
             Case{"/catalog/category/a b", "/catalog/category/a b", "/catalog/category/a%20b", true},
         }) {
        BackendFault fault;
        fault.pattern = c.pattern;
        EXPECT_EQ(fault.Matches(c.path, c.target), c.matches) << c.pattern << " vs " << c.target;
    }
}
