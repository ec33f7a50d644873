# awk -f scripts/our-races.awk REPORT...: prints the thread sanitizer's reports that are not the drawing library's own,
# and fails when there is one.
#
# The drawing library keeps freed contexts, patterns and clips in lock-free pools and hands them to whichever thread
# asks next. Built without the sanitizer, it uses atomics that the sanitizer cannot see, so each reuse on another thread
# looks like a race between the library's copies, allocations and frees, even between threads that share nothing.
# A race is taken for that when both its accesses are the library's and so is the memory: each access was made by the
# library (the first frame past the sanitizer's own is in it), or is the free of a context, which the library's
# destroy makes in its caller's name, or could not be traced back; at least one was made by the library; and the
# memory, where the report knows it, is a block that the library allocated. Any access by our code, or our own memory,
# and every other kind of report, is ours.

function flush() {
    if (kind == "")
        return
    library = kind == "data race" && madeByLibrary > 0 && madeByUs == 0 && memory != "ours"
    if (!library) {
        ++ours
        printf "%s", text
    }
    kind = ""
}

function access(stack) {
    if (stack == "library")
        ++madeByLibrary
    else if (stack == "ours")
        ++madeByUs
}

# The first frame past the sanitizer's: in the library, or ours.
function whose(frame) { return frame ~ /\(libcairo\.so\.2\+/ ? "library" : "ours" }

/^WARNING: ThreadSanitizer: / {
    flush()
    kind = $0
    sub(/^WARNING: ThreadSanitizer: /, "", kind)
    sub(/ \(pid=[0-9]+\)$/, "", kind)
    text = ""; madeByLibrary = madeByUs = 0; memory = ""; stack = ""; section = ""
}
kind == "" { next }
{ text = text $0 "\n" }
/^  (Read|Write|Atomic read|Atomic write|Previous read|Previous write|Previous atomic read|Previous atomic write) of size/ {
    access(stack); section = "access"; stack = "pending"; top = ""; next
}
/^  Location is heap block/ { access(stack); stack = ""; section = "location"; next }
/^  (Location|Mutex|Thread|Stack)/ || /^SUMMARY/ { access(stack); stack = ""; section = ""; next }
section == "access" && stack == "pending" && /\[failed to restore the stack\]/ { stack = "untraced"; next }
section == "access" && stack == "pending" && /^    #[0-9]+ / {
    if ($0 ~ /\(libtsan\.so/) {
        if (top == "") top = $2
        next
    }
    stack = top == "free" && $0 ~ /std::unique_ptr<_cairo, void \(\*\)\(_cairo\*\)>::~unique_ptr\(\)/ ? "library" : whose($0)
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
