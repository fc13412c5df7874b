import { BehaviorSubject } from 'rxjs';

import { createId } from '../../engine/helpers/ids';
import type { PlayerTag } from '../../data/players/player-tag';
import { tagName, type TagManager } from '../../data/players/tag-manager';
import type { TagSource } from '../../ui-kit/tags/tag-source';

/** What the form's tag manager needs of the shared one. */
export type SharedTags = Pick<TagManager, 'currentTags' | 'getNextColor' | 'addTag' | 'removeTag' | 'importTag'>;

/** The tags of one form: changes stay here until the form is saved, then `commit` counts them in the shared manager. */
export class FormTagManager implements TagSource<PlayerTag> {
  private readonly list: BehaviorSubject<PlayerTag[]>;
  private current: PlayerTag[];

  readonly allTags;

  constructor(
    private readonly shared: SharedTags,
    private readonly initial: readonly PlayerTag[],
  ) {
    this.list = new BehaviorSubject([...shared.currentTags]);
    this.allTags = this.list.asObservable();
    this.current = [...initial];
  }

  get currentTags(): PlayerTag[] {
    return [...this.current];
  }

  newTag(name: string): PlayerTag {
    const wanted = tagName(name);
    const known = this.list.value.find((tag) => tag.name === wanted);
    if (known) return this.take(known);
    const tag = { _id: createId(), name: wanted, color: this.shared.getNextColor() };
    this.list.next([...this.list.value, tag]);
    return this.take(tag);
  }

  addTag(id: string): PlayerTag {
    const tag = this.list.value.find((known) => known._id === id);
    if (!tag) throw new Error('Tag not found');
    return this.take(tag);
  }

  removeTag(id: string): void {
    this.current = this.current.filter((tag) => tag._id !== id);
  }

  /** The shared manager learns what the form changed: tags dropped, tags it knows counted, new ones imported. */
  commit(): void {
    const initialIds = new Set(this.initial.map((tag) => tag._id));
    const currentIds = new Set(this.current.map((tag) => tag._id));
    const sharedIds = new Set(this.shared.currentTags.map((tag) => tag._id));
    for (const tag of this.initial) if (!currentIds.has(tag._id)) this.shared.removeTag(tag._id);
    for (const tag of this.current) {
      if (initialIds.has(tag._id)) continue;
      if (sharedIds.has(tag._id)) this.shared.addTag(tag._id);
      else this.shared.importTag(tag);
    }
  }

  reset(): void {
    this.current = [...this.initial];
    this.list.next([...this.shared.currentTags]);
  }

  private take(tag: PlayerTag): PlayerTag {
    if (!this.current.some((each) => each._id === tag._id)) this.current = [...this.current, tag];
    return tag;
  }
}
