// The two sides of a buff pass: units visit their buffs to apply them, the battle manager to retire them.
#pragma once

class BuffManager;
class SystemBuff;
class TblDefBuff;

class BuffVisitorProtocol {
public:
    virtual ~BuffVisitorProtocol() = default;

    virtual void visit(TblDefBuff& buff) = 0;
    virtual void visit(SystemBuff& buff) = 0;
    virtual void visit(BuffManager& manager) = 0;
};

class BuffElement {
public:
    virtual ~BuffElement() = default;

    virtual void accept(BuffVisitorProtocol& visitor) = 0;
};
