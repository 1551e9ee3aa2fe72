// Linked into the programs that run under the sanitizers. A graphics driver keeps tables in its globals, and
// once it is unloaded LeakSanitizer takes them for leaks that it can neither name nor be told to ignore.
extern "C" int dlclose(void*) {
    return 0;
}
