// The tracking requests received, newest last, in memory only and bounded.
const MAX_HITS = 10_000;

export class HitLog {
  #hits = [];

  // Only the query and whether a cookie came along are kept; the query is what the tracker sends.
  record(query, withCookie) {
    if (this.#hits.length >= MAX_HITS) this.#hits.shift();
    this.#hits.push({ receivedAt: new Date().toISOString(), query, withCookie });
  }

  list() {
    return this.#hits.map((hit) => ({ ...hit, query: { ...hit.query } }));
  }

  clear() {
    const count = this.#hits.length;
    this.#hits = [];
    return count;
  }
}
