export { ImageComponent } from './image.component';
export { MarkdownComponent } from './markdown.component';
export { ProgressBarComponent, progressPercent } from './progress-bar.component';
export { escapeMarkdown, renderMarkdown } from './render-markdown';
