export { ClockService } from './clock.service';
export { disciplineDisplayName } from './discipline-display-name';
export { DisciplineNameComponent } from './discipline-name.component';
export { DurationComponent } from './duration.component';
export { clockDuration, elapsedSeconds, letterDurationParts } from './duration-text';
export type { DurationFormat, DurationPart } from './duration-text';
export { colorClassOf, DisplayEntryNameComponent } from './entry-name.component';
export { GroupNameComponent } from './group-name.component';
export { HIGHLIGHT_BOX_CLASS, HighlightAnimationDirective } from './highlight-animation.directive';
export { highlightKeyframes } from './highlight-keyframes';
export { LmsLivesComponent } from './lms-lives.component';
export {
  SCROLL_END_PAUSE_MS,
  SCROLL_MIN_OVERFLOW_PX,
  SCROLL_RETURN_MS,
  SCROLL_START_DELAY_MS,
  ScrollContainerComponent,
} from './scroll-container.component';
