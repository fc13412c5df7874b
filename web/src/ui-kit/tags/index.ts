export type { QorTag, TagSource } from './tag-source';
export { tagSuggestions } from './tag-suggestions';
export { TAG_COMMIT_DELAY_MS, TagsComponent } from './tags.component';
