import type { Observable } from 'rxjs';

/** A tag as the tag editor shows it: `color` names a kit colour (`bg-modi-<color>`). */
export interface QorTag {
  _id: string;
  name: string;
  color: string;
}

/** Where the tag editor finds, makes and counts tags. */
export interface TagSource<T extends QorTag = QorTag> {
  readonly allTags: Observable<T[]>;
  /** The tag of that name, made when there is none. */
  newTag(name: string): T;
  /** One more use of a known tag. */
  addTag(id: string): T;
  removeTag(id: string): void;
}
