#pragma once

#include <cstdint>
#include <ranges>
#include <vector>

#include "ai/mate/checkmate_explorer.h"

// Finds a mate by proof-number search: much sooner than its base class, but within a budget of nodes, and
// not always the shortest one. It does not count mating lines.
class PNSSolver : public CheckmateExplorer {
public:
    // A search that outgrows this ends unproven.
    int nodesMax = 1000000;

    using CheckmateExplorer::ComputeCheckmate;
    int ComputeCheckmate(int sengo, Kyokumen& k, int depthMax, int& countVal, int depth,
                         bool onRoot) override;

    // Whether `sengo` has a mate within `depthMax` plies.
    bool PNS(Kyokumen& k, int sengo, int depthMax);

    // Of the last search: the mate, with the defence that lasts longest, and the size of the tree.
    std::vector<Te> GetCheckmateProcedure() const;
    int GetNodesCount() const { return nodes.size(); }
    void PrintNodes() const;

private:
    static constexpr int inf = 100000000;
    static constexpr int kRoot = 0;
    static constexpr int kNone = -1;

    // At an OR node the attacker moves, at an AND node the defender.
    enum class NodeType : std::uint8_t { AND, OR };
    enum class NodeState : std::uint8_t { Proven, Disproven, Unknown };

    struct Node {
        Te te;  // from the parent to here
        int parent = kNone;
        int depth = 0;
        int proof = 1;
        int disproof = 1;
        int firstChild = 0;
        int childCount = 0;
        int provenDepth = kNone;  // where the proven line ends, counted from the root
        int provenChild = kNone;
        NodeState value = NodeState::Unknown;
        bool expanded = false;

        NodeType type() const { return depth % 2 == 0 ? NodeType::OR : NodeType::AND; }
        auto children() const { return std::views::iota(firstChild, firstChild + childCount); }
        // The number that the side to move wants to bring to 0, given that side's type of node.
        int NumberFor(NodeType mover) const { return mover == NodeType::OR ? proof : disproof; }
    };

    void Init(Kyokumen& k, int sengo, int depthMax);
    void Evaluate(int v);
    void AddChildren(int v, const MoveList& moves);
    void SetProofAndDisproofNumbers(int v);
    int SelectMostProvingNode(int v);
    void ExpandNode(int v);
    int UpdateAncestors(int v);
    void Move(int v);
    void Back(int v);

    // No node stores a position: the search makes and takes back moves as it walks the tree.
    std::vector<Node> nodes;
    Kyokumen* currentKyokumen = nullptr;
    int currentSengo = 0;
    int depthMax = 5;
};
