import type { JsonRecord } from './json';

/** One collection of a tournament's in-memory store, as the developer tools browse it. */
export interface InternalStoreCollection {
    name: string;
    /** The member each record carries its store number in. */
    recordNumberField: string;
    records: JsonRecord[];
}

export interface FairnessEntry {
    id: string;
    name: string;
    /** Points before the round. */
    points: number;
}

export interface FairnessMatch {
    /** Left first; one for a bye. */
    entries: FairnessEntry[];
    pointsDiff: number;
    isBye: boolean;
}

/** How far apart in points the opponents of one Swiss round were. */
export interface FairnessRound {
    roundIndex: number;
    /** Largest difference first. */
    matches: FairnessMatch[];
    maxDiff: number;
    avgDiff: number;
    numUnequal: number;
}

export interface GraphNode {
    id: string;
    label: string;
    x: number;
    y: number;
    size: number;
    color: string;
}

export interface GraphEdge {
    id: string;
    source: string;
    target: string;
    size: number;
    color: string;
    label: string;
    rating: number;
}

/** The entries of a Swiss group on a circle and the pairs still possible between them. */
export interface SwissGraph {
    nodes: GraphNode[];
    edges: GraphEdge[];
}
