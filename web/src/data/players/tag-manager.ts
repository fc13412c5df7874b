import { Injectable } from '@angular/core';
import { BehaviorSubject } from 'rxjs';

import { createId } from '../../engine/helpers/ids';
import { LoggerFactory } from '../../engine/logging/logger-factory';
import type { LocalDBPlayer } from './local-db-player';
import { TAG_PALETTE, type PlayerTag } from './player-tag';

/**
 * The tags of the user's own players, counted: a tag lives while a player carries it, and a new tag takes the
 * colour fewest tags have.
 */
@Injectable({ providedIn: 'root' })
export class TagManager {
  private readonly log = LoggerFactory.get('TagManager');
  private readonly tags = new BehaviorSubject<PlayerTag[]>([]);
  private readonly references = new Map<string, number>();
  private colorUses = paletteUses();

  readonly allTags = this.tags.asObservable();

  get currentTags(): PlayerTag[] {
    return this.tags.value;
  }

  /** Counts the tags of the players; with reset, the players' tags are all there is. */
  collectTags(players: readonly LocalDBPlayer[], reset = false): void {
    if (reset) {
      this.references.clear();
      this.colorUses = paletteUses();
    }
    const known = reset ? [] : [...this.tags.value];
    for (const tag of players.flatMap((player) => player.tags)) {
      const count = this.references.get(tag._id);
      this.references.set(tag._id, (count ?? 0) + 1);
      if (count === undefined) {
        known.push(tag);
        this.useColor(tag.color, 1);
      }
    }
    this.tags.next(known);
  }

  /** The tag of that name (trimmed, lower case), made with the next colour when there is none. */
  newTag(name: string): PlayerTag {
    const wanted = tagName(name);
    const existing = this.tags.value.find((tag) => tag.name === wanted);
    if (existing) return existing;
    const tag = { _id: createId(), name: wanted, color: this.getNextColor() };
    this.add(tag);
    return tag;
  }

  /** One more use of a known tag. */
  addTag(id: string): PlayerTag {
    const tag = this.tags.value.find((known) => known._id === id);
    if (!tag) throw new Error('Tag not found');
    this.references.set(id, (this.references.get(id) ?? 0) + 1);
    return tag;
  }

  /** Adds a tag made elsewhere (a player form), unless its id is known. */
  importTag(tag: PlayerTag): void {
    if (!this.references.has(tag._id)) this.add(tag);
  }

  /** One use less; the last use removes the tag and frees its colour. */
  removeTag(id: string): void {
    const count = this.references.get(id);
    if (count === undefined) {
      this.log.warn('Tag not found', id);
      return;
    }
    if (count > 1) {
      this.references.set(id, count - 1);
      return;
    }
    this.references.delete(id);
    const tag = this.tags.value.find((known) => known._id === id);
    this.tags.next(this.tags.value.filter((known) => known._id !== id));
    if (tag) this.useColor(tag.color, -1);
  }

  /** The least used colour; among equals the first in palette order, then in the order colours were met. */
  getNextColor(): string {
    let next = TAG_PALETTE[0] as string;
    let fewest = Infinity;
    for (const [color, uses] of this.colorUses) {
      if (uses < fewest) {
        next = color;
        fewest = uses;
      }
    }
    return next;
  }

  private add(tag: PlayerTag): void {
    this.references.set(tag._id, 1);
    this.useColor(tag.color, 1);
    this.tags.next([...this.tags.value, tag]);
  }

  private useColor(color: string, change: number): void {
    this.colorUses.set(color, (this.colorUses.get(color) ?? 0) + change);
  }
}

/** How a typed tag name is kept. */
export function tagName(name: string): string {
  return name.trim().toLowerCase();
}

function paletteUses(): Map<string, number> {
  return new Map(TAG_PALETTE.map((color) => [color, 0]));
}
