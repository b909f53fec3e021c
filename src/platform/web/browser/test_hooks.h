// What the page's test mode may ask of the web host: let frames run, and where the page stands.
#pragma once

namespace vyrex {

class WebHost;

// The host the test's calls reach; the page's script calls them only in its test mode.
void ExposeToTests(WebHost& host);

}  // namespace vyrex
