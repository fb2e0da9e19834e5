// Host of the precompiled GoogleTest header that the test executables share; it runs no tests.
int main() { return 0; }
