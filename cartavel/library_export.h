#pragma once

/// Marks what the shared library `cartavel` shows its containers, in the headers that it installs and nowhere else.
/// Everything else in it is compiled hidden, so that the inside can change without breaking a container that was built
/// against an earlier copy.
#define CARTAVEL_EXPORT __attribute__((visibility("default")))
