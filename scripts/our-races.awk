# awk -f scripts/our-races.awk REPORT...: prints the thread sanitizer's reports that are not plainly the drawing
# library's own, and fails when there is one.
#
# The drawing library keeps freed contexts, patterns and clips in lock-free pools and hands them to whichever thread
# asks next. Built without the sanitizer, it uses atomics that the sanitizer cannot see, so each reuse on another thread
# looks like a race between the library's copies, allocations and frees, even between threads that share nothing.
# A data race is taken for that only when the memory is plainly the library's and no access is ours:
# - the memory is a heap block that the library allocated, as the report's location says; or, where the report names no
#   location (the block is being freed), one of the two accesses is the library allocating or freeing the block itself.
#   A global, a stack, any other location, or a block that our code allocated, is ours; and so is memory of which the
#   report tells nothing.
# - each access that could be traced was made by the library: the first frame past the sanitizer's own is in it. An
#   access whose stack could not be restored counts for neither side, so it passes only on the library's own memory,
#   which the library's callers never touch but through its calls: our code reads only a surface's pixels, and those
#   are allocated beneath the library, not by it.
# - at least one access is traced to the library.
# The library's destroy frees a context last, so that the free stands in its caller's frame: a free in the frame of the
# pointer that holds a context is the library freeing its own block.
# Not caught: a library object (context, surface, pattern) that two of our threads share without a lock, since then
# both accesses are the library's and so is the memory, as with the pools' reuse; and a race whose untraced side was
# our misuse of such an object.

function flush() {
    if (kind == "")
        return
    if (memory == "" && ownsByAccess)
        memory = "library's"
    library = kind == "data race" && madeByLibrary > 0 && madeByUs == 0 && memory == "library's"
    if (!library) {
        ++ours
        printf "%s", text
    }
    kind = ""
}

function access(stack) {
    if (stack == "library" || stack == "library's block")
        ++madeByLibrary
    else if (stack == "ours")
        ++madeByUs
    if (stack == "library's block")
        ownsByAccess = 1
}

# The first frame past the sanitizer's: in the library, or ours. The text that the library draws is laid out by the
# libraries under it, which keep their own lock-free pools of the same kind, so their frames count as the library's.
function whose(frame) {
    return frame ~ /\((libcairo\.so\.2|libpangocairo-1\.0\.so\.0|libpango-1\.0\.so\.0|libpangoft2-1\.0\.so\.0|libglib-2\.0\.so\.0|libgobject-2\.0\.so\.0|libharfbuzz\.so\.0|libfontconfig\.so\.1|libfreetype\.so\.6)\+/ ? "library" : "ours"
}

# A new report ends the one before, even where that was cut off before its summary: its last access still counts.
/^WARNING: ThreadSanitizer: / {
    access(stack)
    flush()
    kind = $0
    sub(/^WARNING: ThreadSanitizer: /, "", kind)
    sub(/ \(pid=[0-9]+\)$/, "", kind)
    text = ""; madeByLibrary = madeByUs = ownsByAccess = 0; memory = ""; stack = ""; section = ""
}
kind == "" { next }
{ text = text $0 "\n" }
/^  (Read|Write|Atomic read|Atomic write|Previous read|Previous write|Previous atomic read|Previous atomic write) of size/ {
    access(stack); section = "access"; stack = "pending"; top = ""; next
}
/^  Location is heap block/ { access(stack); stack = ""; section = "location"; next }
# Any other location (a global, a stack, thread-local memory, a descriptor) is ours.
/^  Location is / { access(stack); stack = ""; section = ""; memory = "ours"; next }
/^  (Mutex|Thread|Stack)/ || /^SUMMARY/ { access(stack); stack = ""; section = ""; next }
section == "access" && stack == "pending" && /\[failed to restore the stack\]/ { stack = "untraced"; next }
section == "access" && stack == "pending" && /^    #[0-9]+ / {
    if ($0 ~ /\(libtsan\.so/) {
        if (top == "") top = $2
        next
    }
    stack = whose($0)
    # The library allocating or freeing the block itself: the block is its own. A context's destroy frees it last, in
    # its caller's name, and our contexts are held only by pointers that the destroy deletes.
    if ((stack == "library" && top ~ /^(malloc|calloc|realloc|free)$/) ||
        (top == "free" && $0 ~ /std::unique_ptr<_cairo, void \(\*\)\(_cairo\*\)>::~unique_ptr\(\)/))
        stack = "library's block"
    next
}
section == "location" && memory == "" && /^    #[0-9]+ / && $0 !~ /\(libtsan\.so/ {
    memory = whose($0) == "library" ? "library's" : "ours"
    next
}
END {
    access(stack)
    flush()
    exit ours > 0
}
