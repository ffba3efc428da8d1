// Carries the precompiled header of the window-free test suites.
